// A series of frames with its timing, the cache that shares one by name, and the actions that play
// it on a sprite.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/action/Action.h"
#include "engine/base/Instance.h"
#include "engine/drawing/SpriteFrame.h"

namespace engine {

class Sprite;

struct Animation {
    std::vector<SpriteFramePtr> frames;
    float frameTime = 0;
    /// Or `kForever`.
    int loops = 1;
    /// At the end, show again the frame that the sprite had before; otherwise the last one stays.
    bool restoreFrame = false;
};

using AnimationPtr = std::shared_ptr<Animation>;

class AnimationCache {
public:
    /// Replaces any animation of that name.
    void add(const std::string& name, AnimationPtr animation);
    void remove(const std::string& name) { m_animations.erase(name); }
    /// Null, quietly, when there is no such animation.
    AnimationPtr find(const std::string& name) const;

private:
    std::unordered_map<std::string, AnimationPtr> m_animations;
};

inline AnimationCache& animations() {
    return instance<AnimationCache>();
}

/// To be run by that sprite. Later changes to the animation do not reach the action.
Action animate(Sprite& sprite, const Animation& animation);
Action animateBackwards(Sprite& sprite, const Animation& animation);

}  // namespace engine
