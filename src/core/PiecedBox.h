// A box of any size drawn from the pieces of one picture: the four corners keep their size, each
// edge is one piece stretched between them, and the middle is filled with a colour. No two pieces
// overlap, so that the box fades as one, without seams. The pieces of a family `s`
// are the frames `s_tl.png`, `s_t.png`, `s_tr.png`, `s_l.png`, `s_r.png`, `s_bl.png`, `s_b.png`
// and `s_br.png`; a box no taller than two corners needs no side pieces and no middle.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/scene/Node.h"

class PiecedBox : public engine::Node {
public:
    struct Family {
        std::string stem;
        /// The side of a corner piece.
        float corner;
        /// The length of an edge piece, whose picture is alike all along it.
        float edge;
        std::optional<engine::Color> middle;
    };

    /// Its lower left corner lies at its position.
    PiecedBox(const Family& family, engine::Size size);

    /// Every piece shows at this opacity.
    void setOpacity(int opacity) override;

protected:
    engine::Node* addPiece(const std::string& frame, engine::Point lowerLeft, bool flipped = false);

private:
    enum class Axis { Across, Up };
    void stretchAlong(const std::string& frame, engine::Point from, Axis axis, float length,
                      float edge);

    std::vector<engine::Node*> m_pieces;
};
