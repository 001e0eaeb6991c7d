// The frames of every sheet that has been added, by name.
#pragma once

#include <string>

#include "engine/base/Instance.h"
#include "engine/drawing/SpriteFrame.h"

namespace engine {

class SpriteFrameCache {
public:
    /// Adding a sheet twice is harmless.
    void addSheet(const std::string& plistPath, const std::string& picturePath);
    void addSheet(const std::string& plistPath, TexturePtr texture);
    /// Null, quietly, when there is no such frame.
    SpriteFramePtr find(const std::string& name) const;
};

inline SpriteFrameCache& spriteFrames() {
    return instance<SpriteFrameCache>();
}

}  // namespace engine
