// A sprite drawn in shades of gray. Its tint and opacity have no effect.
#pragma once

#include <string>

#include "engine/drawing/Sprite.h"

namespace uilib {

class GraySuppSprite : public engine::Sprite {
public:
    GraySuppSprite();

    /// Null when the file cannot be loaded.
    static GraySuppSprite* create(const std::string& path);
};

}  // namespace uilib
