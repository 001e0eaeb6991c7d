// A named part of a texture: one picture of a sheet.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/drawing/Texture.h"

namespace engine {

struct SpriteFrame {
    std::string name;
    TexturePtr texture;
    /// Untrimmed, in design units.
    Size size;
    /// The trimmed picture within `size`, from its lower left corner.
    Rect place;
    /// Where that picture lies in the texture, in pixels from the top left.
    Rect pixels;
    /// Worked out by `partsOf` once the texture's pixels are known.
    mutable std::optional<FrameParts> parts{};
    /// Worked out by `inkPartsOf` once the texture's pixels are known.
    mutable std::optional<FrameParts> inkParts{};
};

using SpriteFramePtr = std::shared_ptr<const SpriteFrame>;

/// The whole texture, or a part in design units from its top left. Null for a null texture.
SpriteFramePtr frameOf(const TexturePtr& texture);
SpriteFramePtr frameOf(const TexturePtr& texture, Rect part);

/// The few rectangles that show all of the frame, where they cost less to draw than the whole;
/// otherwise, and until its texture's pixels are known, null.
const FrameParts* partsOf(const SpriteFrame& frame);
/// Rectangles that keep close to where the frame has ink, cell by cell, for asking what it covers
/// rather than for drawing; null until its texture's pixels are known, or where it has no
/// coverage.
const FrameParts* inkPartsOf(const SpriteFrame& frame);

}  // namespace engine
