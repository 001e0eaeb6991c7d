#include "art/Atlas.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <optional>

#include "art/Picture.h"
#include "support/BakeError.h"
#include "support/Text.h"

namespace bake {
namespace {

constexpr int kBorder = 1;
constexpr int kWidthStep = 64;

struct Packing {
    std::vector<stbrp_rect> cells;
    int width = 1, height = 1;

    // The area, with a nudge away from long thin strips.
    double cost() const { return double(width) * height + 16.0 * std::max(width, height); }
};

std::optional<Packing> packInto(int width, std::vector<stbrp_rect> cells) {
    stbrp_context packer;
    std::vector<stbrp_node> skyline(width);
    stbrp_init_target(&packer, width, kLargestTexture, skyline.data(), width);
    if (!stbrp_pack_rects(&packer, cells.data(), cells.size())) return std::nullopt;
    Packing packing{std::move(cells)};
    for (const stbrp_rect& cell : packing.cells) {
        packing.width = std::max(packing.width, cell.x + cell.w);
        packing.height = std::max(packing.height, cell.y + cell.h);
    }
    return packing;
}

Packing pack(const std::vector<Image>& pieces) {
    if (pieces.empty()) return {};
    std::vector<stbrp_rect> cells;
    double pixels = 0;
    for (const Image& piece : pieces) {
        cells.push_back({.w = piece.width() + 2 * kBorder, .h = piece.height() + 2 * kBorder});
        pixels += cells.back().w * cells.back().h;
    }
    std::optional<Packing> best;
    for (int width = kWidthStep; width <= kLargestTexture; width += kWidthStep) {
        if (pixels > width * kLargestTexture) continue;
        auto packing = packInto(width, cells);
        if (packing && (!best || packing->cost() < best->cost())) best = std::move(packing);
    }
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
        if (visible.width == 0) continue;
        m_slots[i] = {visible, visible.x, visible.y};
        Image piece = images[i].cut(visible);
        pieceOf[i] = std::ranges::find(pieces, piece) - pieces.begin();
        if (pieceOf[i] == pieces.size()) pieces.push_back(std::move(piece));
    }

    const Packing packing = pack(pieces);
    m_texture = Image(packing.width, packing.height);
    for (size_t i = 0; i < pieces.size(); ++i) {
        const stbrp_rect& cell = packing.cells[i];
        m_texture.paste(pieces[i].cut({-kBorder, -kBorder, cell.w, cell.h}), cell.x, cell.y);
    }
    for (size_t i = 0; i < images.size(); ++i) {
        if (!pieceOf[i]) continue;
        m_slots[i].area.x = packing.cells[*pieceOf[i]].x + kBorder;
        m_slots[i].area.y = packing.cells[*pieceOf[i]].y + kBorder;
    }
}

}  // namespace bake
