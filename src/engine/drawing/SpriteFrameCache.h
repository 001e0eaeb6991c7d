// The frames of every sheet that has been added, by name.
#pragma once

#include <string>
#include <unordered_map>

#include "engine/base/Instance.h"
#include "engine/drawing/SpriteFrame.h"

namespace engine {

class SpriteFrameCache {
public:
    /// Adding a sheet twice is harmless.
    void addSheet(const std::string& plistPath, const std::string& picturePath);
    void addSheet(const std::string& plistPath, TexturePtr texture);
    /// Sprites and animations that hold its frames keep them.
    void removeSheet(const std::string& plistPath);
    /// Null, quietly, when there is no such frame.
    SpriteFramePtr find(const std::string& name) const;

private:
    std::unordered_map<std::string, TexturePtr> m_sheets;
    std::unordered_map<std::string, SpriteFramePtr> m_frames;
};

inline SpriteFrameCache& spriteFrames() {
    return instance<SpriteFrameCache>();
}

}  // namespace engine
