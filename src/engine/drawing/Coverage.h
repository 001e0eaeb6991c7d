// Where a picture shows anything, for drawing only there. The software rasterizer shades every
// pixel that a shape covers, clear or not, and a picture such as a sheet of rain is mostly clear.
// So each cell of 8 by 8 pixels keeps the box around its pixels that are not clear, and a frame of
// the picture asks for a handful of rectangles that hold everything smooth sampling can see of it.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/drawing/Image.h"

namespace engine {

/// The rectangles that stand in for a frame's whole rectangle. Outside them, the frame's texture
/// samples as clear, so drawing only them leaves the same pixels.
struct FrameParts {
    /// As fractions of the frame, from its lower left corner; an edge of the frame is exactly 0 or
    /// 1. They never overlap.
    struct Part {
        float left, bottom, right, top;
    };

    /// When set, the whole frame costs about as little, and there are no parts.
    bool whole = true;
    std::vector<Part> parts;
    /// Whether two of them share a stretch of edge. Turned, such an edge may lose or gain a sliver
    /// of pixels to rounding, which an upright one does not.
    bool meet = false;
};

class Coverage {
public:
    static constexpr int kCell = 8;

    explicit Coverage(const Image& image);
    /// Empty, for a picture that comes a band of rows at a time through `addRows`.
    explicit Coverage(PixelSize size);

    /// The next rows of the picture, from the row `top`, in order.
    void addRows(int top, const Image& rows);

    /// For the frame at these pixels of the picture. `partCost` is what one more rectangle costs,
    /// in the picture's square pixels. For drawing, a frame that such parts would save too little
    /// of is drawn whole; for telling where it has ink, the parts are kept however many they are
    /// and however much they cover.
    enum class Use { Drawing, Ink };
    FrameParts partsOf(const Rect& pixels, float partCost, Use use = Use::Drawing) const;

private:
    /// The box of one cell's pixels that are not clear, within the cell, packed.
    using Box = std::uint16_t;

    /// Within a cell, of the rows seen so far.
    struct Bounds {
        int left = kCell, top = kCell, right = 0, bottom = 0;
    };

    Box boxAt(int column, int row) const { return m_boxes[row * m_columns + column]; }

    int m_width = 0;
    int m_height = 0;
    int m_columns = 0;
    int m_rows = 0;
    std::vector<Box> m_boxes;
    /// For each column of cells, while the picture's rows are still coming.
    std::vector<Bounds> m_growing;
};

}  // namespace engine
