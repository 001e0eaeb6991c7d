#include "engine/drawing/SpriteFrame.h"

namespace engine {
namespace {

/// What one more rectangle costs, as an area of the view. Its corners and triangles cost the main
/// thread about what the rasterizer threads take to shade this many pixels, and that thread has
/// the tighter budget.
constexpr float kPartCost = 2000;
/// A frame smaller than a few parts' cost cannot save enough to be worth working out.
constexpr float kLeastArea = 4 * kPartCost;
/// For telling where it has ink: about one cell of the coverage, in the texture's pixels.
constexpr float kInkPartCost = Coverage::kCell * Coverage::kCell;

float pixelAreaOf(const SpriteFrame& frame) {
    return frame.place.size.width / frame.pixels.size.width * frame.place.size.height /
           frame.pixels.size.height;
}

}  // namespace

SpriteFramePtr frameOf(const TexturePtr& texture) {
    return texture ? frameOf(texture, {{}, texture->size()}) : nullptr;
}

SpriteFramePtr frameOf(const TexturePtr& texture, Rect part) {
    if (!texture) return nullptr;
    const Rect pixels{part.origin * texture->density(), part.size * texture->density()};
    return std::make_shared<SpriteFrame>(
        SpriteFrame{texture->name(), texture, part.size, {{}, part.size}, pixels});
}

const FrameParts* partsOf(const SpriteFrame& frame) {
    if (!frame.parts) {
        if (!frame.texture->hasTakenPixels()) return nullptr;
        const Coverage* coverage = frame.place.size.width * frame.place.size.height < kLeastArea
                                       ? nullptr
                                       : frame.texture->coverage();
        frame.parts = coverage ? coverage->partsOf(frame.pixels, kPartCost / pixelAreaOf(frame))
                               : FrameParts{};
    }
    return frame.parts->whole ? nullptr : &*frame.parts;
}

const FrameParts* inkPartsOf(const SpriteFrame& frame) {
    if (!frame.inkParts) {
        if (!frame.texture->hasTakenPixels()) return nullptr;
        const Coverage* coverage = frame.texture->coverage();
        frame.inkParts = coverage
                             ? coverage->partsOf(frame.pixels, kInkPartCost, Coverage::Use::Ink)
                             : FrameParts{};
    }
    return frame.inkParts->whole ? nullptr : &*frame.inkParts;
}

}  // namespace engine
