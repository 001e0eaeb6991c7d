#include "engine/drawing/SpriteFrame.h"

namespace engine {

SpriteFramePtr frameOf(const TexturePtr& texture) {
    return texture ? frameOf(texture, {{}, texture->size()}) : nullptr;
}

SpriteFramePtr frameOf(const TexturePtr& texture, Rect part) {
    if (!texture) return nullptr;
    const Rect pixels{part.origin * texture->density(), part.size * texture->density()};
    return std::make_shared<SpriteFrame>(
        SpriteFrame{texture->name(), texture, part.size, {{}, part.size}, pixels});
}

}  // namespace engine
