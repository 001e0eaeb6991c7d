/*
 * Trims the images, stores those that look alike once, and copies the remaining pieces with a
 * border into one texture. The slots keep the order of the images given, whatever order the
 * packing chose.
 */
#include "art/Atlas.h"

#include <algorithm>
#include <optional>

#include "art/Packing.h"
#include "art/Picture.h"
#include "support/BakeError.h"
#include "support/Text.h"

namespace bake {
namespace {

constexpr int kBorder = 1;

// Each cell is its piece plus a border on all sides: a piece of 10 by 6 takes a cell of 12 by 8.
Packing pack(const std::vector<Image>& pieces) {
    std::vector<Rect> cells;
    double pixels = 0;
    for (const Image& piece : pieces) {
        cells.push_back(
            {.width = piece.width() + 2 * kBorder, .height = piece.height() + 2 * kBorder});
        pixels += cells.back().width * cells.back().height;
    }
    const auto best = Packing::tightest(cells, kLargestTexture);
    if (!best) {
        throw BakeError("overfull: " + toText(pixels) + " pixels do not pack into " +
                        toText(kLargestTexture) + " a side");
    }
    return *best;
}

}  // namespace

Atlas::Atlas(const std::vector<Image>& images) : m_slots(images.size()) {
    std::vector<Image> pieces;
    std::vector<std::optional<size_t>> pieceOf(images.size());
    for (size_t i = 0; i < images.size(); ++i) {
        const Rect visible = images[i].visibleArea();
        // An invisible image keeps its empty slot and gets no piece, so the last loop must skip
        // it.
        if (visible.width == 0) continue;
        m_slots[i] = {visible, visible.x, visible.y};
        Image piece = images[i].cut(visible);
        const auto isTwin = [&](const Image& stored) { return stored.looksLike(piece); };
        // When no twin is found this is pieces.size(), which is the index that the new piece gets
        // on the next line. Images are compared with stored pieces only, so small differences
        // cannot add up from twin to twin.
        pieceOf[i] = std::ranges::find_if(pieces, isTwin) - pieces.begin();
        if (pieceOf[i] == pieces.size()) pieces.push_back(std::move(piece));
    }

    const Packing packing = pack(pieces);
    m_texture = Image(packing.width, packing.height);
    for (size_t i = 0; i < pieces.size(); ++i) {
        const Rect& cell = packing.cells[i];
        // The cut starts outside the piece, where cut() repeats the edge pixels; that makes the
        // border.
        m_texture.paste(pieces[i].cut({-kBorder, -kBorder, cell.width, cell.height}), cell.x,
                        cell.y);
    }
    for (size_t i = 0; i < images.size(); ++i) {
        if (!pieceOf[i]) continue;
        // Only the position changes; the size stays that of the visible area, which twins have in
        // common. A cell at x 64 gives an area at x 65, inside the border.
        m_slots[i].area.x = packing.cells[*pieceOf[i]].x + kBorder;
        m_slots[i].area.y = packing.cells[*pieceOf[i]].y + kBorder;
    }
}

}  // namespace bake
