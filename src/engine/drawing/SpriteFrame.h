// A named part of a texture: one picture of a sheet.
#pragma once

#include <memory>
#include <string>

#include "engine/drawing/Texture.h"

namespace engine {

struct SpriteFrame {
    std::string name;
    TexturePtr texture;
    /// Untrimmed, in design units.
    Size size;
};

using SpriteFramePtr = std::shared_ptr<const SpriteFrame>;

}  // namespace engine
