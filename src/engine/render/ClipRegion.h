// The part of the world that a stack of clips leaves open, as convex pieces. Shapes are cut to it
// before they reach the graphics card, so a clip changes no state there and costs no draw call.
#pragma once

#include <span>
#include <vector>

#include "engine/render/Vertex.h"

namespace engine {

class ClipRegion {
public:
    /// Convex, with its corners counter-clockwise.
    using Piece = std::vector<Point>;

    /// Any polygon that does not cross itself.
    explicit ClipRegion(std::vector<Point> polygon);
    /// Rectangles that do not overlap, each a piece.
    explicit ClipRegion(std::span<const Rect> boxes);

    void intersect(const ClipRegion& other);
    const std::vector<Piece>& pieces() const { return m_pieces; }

    /// Leaves of a convex shape what lies inside the piece.
    static void cut(std::vector<Vertex>& shape, const Piece& piece);

private:
    std::vector<Piece> m_pieces;
};

}  // namespace engine
