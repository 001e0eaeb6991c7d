/*
 * Plays an animation on a sprite as a timed action, and keeps animations by name. Starting
 * remembers the sprite's frame, seeking turns elapsed time into a frame index, and finishing
 * leaves the last frame or puts the remembered one back. Each action holds its own copy, so
 * playing backwards can reverse the frames without touching the caller's.
 */
#include "engine/drawing/Animation.h"

#include <algorithm>

#include "engine/drawing/Sprite.h"

namespace engine {
namespace {

class Animate : public Motion {
public:
    // The base is built first, so the length is read before the animation is moved from.
    Animate(Sprite& sprite, Animation animation)
        : Motion(lengthOf(animation)), m_sprite(sprite), m_animation(std::move(animation)) {}

    void start(Playback&) override {
        m_frameBefore = m_sprite.frame();
        show(0);
    }

    void seek(Playback&, double seconds) override {
        if (m_animation.frameTime <= 0) return;
        // Stopping short of the duration keeps the end on the last frame: with 4 frames of 0.1 s,
        // index 4 would wrap to frame 0.
        const double moment = std::max(0.0, std::min(seconds + kSlack, duration() - kSlack));
        show(static_cast<std::size_t>(moment / m_animation.frameTime));
    }

    void finish(Playback&) override {
        if (m_animation.restoreFrame) return m_sprite.setFrame(m_frameBefore);
        // With no frames the index wraps to a huge number, which show never uses.
        show(m_animation.frames.size() - 1);
    }

private:
    static double lengthOf(const Animation& animation) {
        if (animation.loops == kForever) return kEndless;
        return double{animation.frameTime} * animation.frames.size() * animation.loops;
    }

    void show(std::size_t index) {
        if (m_animation.frames.empty()) return;
        const SpriteFramePtr& frame = m_animation.frames[index % m_animation.frames.size()];
        if (frame != m_sprite.frame()) m_sprite.setFrame(frame);
    }

    Sprite& m_sprite;
    Animation m_animation;
    SpriteFramePtr m_frameBefore;
};

}  // namespace

void AnimationCache::add(const std::string& name, AnimationPtr animation) {
    m_animations[name] = std::move(animation);
}

AnimationPtr AnimationCache::find(const std::string& name) const {
    const auto found = m_animations.find(name);
    return found == m_animations.end() ? nullptr : found->second;
}

Action animate(Sprite& sprite, const Animation& animation) {
    return std::make_unique<Animate>(sprite, animation);
}

Action animateBackwards(Sprite& sprite, const Animation& animation) {
    Animation reversed = animation;
    std::ranges::reverse(reversed.frames);
    return animate(sprite, reversed);
}

}  // namespace engine
