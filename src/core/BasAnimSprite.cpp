/*
 * Plays a frame animation as one action sequence: the start delay, a call that sets `m_running`,
 * the frames, and a call to `onFinished`. `m_action` holds that sequence, and a new play stops the
 * old one first, so that two never drive the sprite together. `m_animation` may be null, which the
 * methods that use it check for. Loop count and frame time are written into the shared animation,
 * so they must be set before `start` builds the action.
 */
#include "core/BasAnimSprite.h"

#include "core/Shapes.h"
#include "engine/action/Actions.h"
#include "engine/drawing/SpriteFrameCache.h"

using namespace engine;

BasAnimSprite::BasAnimSprite(std::string animationName, const std::string& firstFrame)
    : m_animationName(std::move(animationName)) {
    // The animation is looked up only once the first frame is found, so a missing picture also
    // leaves `m_animation` null and the play methods idle.
    if (SpriteFramePtr picture = spriteFrames().find(firstFrame)) {
        setFrame(std::move(picture));
        m_animation = animations().find(m_animationName);
    }
}

void BasAnimSprite::playInLoop(int count) {
    if (!m_animation) return;
    m_animation->loops = count;
    start();
}

void BasAnimSprite::playOnceAndRemove() {
    removeWhenFinished = true;
    // This returns early when there is no animation, and then `onFinished` never comes to remove
    // the sprite.
    playInLoop(1);
    // With nothing to play it would never finish, and such effects would pile up.
    if (!m_animation) run(removeSelf());
}

void BasAnimSprite::start() {
    stopAction(m_action);
    if (!m_animation) return;
    const auto frames = m_reverse ? animateBackwards : animate;
    play(m_startDelay, frames(*this, *m_animation));
}

void BasAnimSprite::end() {
    stopAction(m_action);
    // Stopping the sequence also drops its closing call, so the flag has to be cleared here.
    m_running = false;
}

void BasAnimSprite::runAnimAction(Action action) {
    stopAction(m_action);
    play(0, std::move(action));
}

void BasAnimSprite::play(float startDelay, Action action) {
    // A sprite at rest does not count as running until its start delay is over.
    m_action = run(sequence(delay(startDelay), call([this] { m_running = true; }),
                            std::move(action), call([this] { onFinished(); })));
}

void BasAnimSprite::onFinished() {
    m_running = false;
    // Cleared before the callback, which may start another play: clearing it afterwards would lose
    // the new action's id, and `end` could no longer stop it.
    m_action = ActionId::None;
    if (m_finishCallback) {
        m_finishCallback(this);
    } else if (removeWhenFinished) {
        removeFromParent();
    }
}

void BasAnimSprite::setAnimFinishCB(CallBackDef<BasAnimSprite*> callback) {
    m_finishCallback = std::move(callback);
}

void BasAnimSprite::setFrameDelay(float seconds) {
    if (m_animation) m_animation->frameTime = seconds;
}

float BasAnimSprite::getFrameDelay() const {
    return m_animation ? m_animation->frameTime : 0;
}

void BasAnimSprite::setRestoreFirstFrame(bool restore) {
    if (m_animation) m_animation->restoreFrame = restore;
}

float BasAnimSprite::getOnceLoopTime() const {
    // One pass only, without loops or start delay: 8 frames of 0.1 s give 0.8 s.
    return m_animation ? m_animation->frameTime * m_animation->frames.size() : 0;
}

Rect BasAnimSprite::drawnPlace() const {
    if (!m_animation || m_animation->frames.empty()) return {{}, contentSize()};
    // Merging begins with a real frame, as an empty rectangle could draw the origin into the
    // result.
    Rect drawn = m_animation->frames.front()->place;
    for (const SpriteFramePtr& frame : m_animation->frames)
        drawn = getMergeRect(drawn, frame->place);
    return drawn;
}

Appearance BasAnimSprite::appearance() const {
    Appearance shown = Sprite::appearance();
    shown.animation = m_animationName;
    return shown;
}
