#include "engine/drawing/SpriteFrame.h"

namespace engine {
namespace {

/// What one more rectangle costs, as an area of the view. Its corners and triangles cost the main
/// thread about what the rasterizer threads take to shade this many pixels, and that thread has
/// the tighter budget.
constexpr float kPartCost = 2000;
/// A frame smaller than a few parts' cost cannot save enough to be worth working out.
constexpr float kLeastArea = 4 * kPartCost;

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
        const float pixelArea = frame.place.size.width / frame.pixels.size.width *
                                frame.place.size.height / frame.pixels.size.height;
        frame.parts =
            coverage ? coverage->partsOf(frame.pixels, kPartCost / pixelArea) : FrameParts{};
    }
    return frame.parts->whole ? nullptr : &*frame.parts;
}

}  // namespace engine
