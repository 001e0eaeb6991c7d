// A sprite that plays one named frame animation, once or in loops. The animation is shared by all
// its sprites, so loop count, frame delay and the restore flag are set before each play, and a play
// keeps what it started with.
#pragma once

#include <string>

#include "core/MapMem.h"
#include "engine/base/CallBackDef.h"
#include "engine/drawing/Animation.h"
#include "engine/drawing/Sprite.h"

class BasAnimSprite : public engine::Sprite, public MapMem<engine::Node> {
public:
    /// Without that frame it shows and plays nothing.
    BasAnimSprite(std::string animationName, const std::string& firstFrame);

    /// `engine::kForever` never ends.
    void playInLoop(int count);
    /// Plays once and then removes itself, as splashes and blasts do.
    void playOnceAndRemove();
    void start();
    /// Stops on the current frame, without the finish callback.
    void end();
    /// Runs any action as if it were the animation.
    void runAnimAction(engine::Action action);
    /// Whether the animation is playing; `isOnStage` is the node's own state.
    bool isRunning() const { return m_running; }

    void setAnimFinishCB(engine::CallBackDef<BasAnimSprite*> callback);
    void setReverse(bool reverse) { m_reverse = reverse; }
    void setDelayTime(float seconds) { m_startDelay = seconds; }
    void setFrameDelay(float seconds);
    float getFrameDelay() const;
    void setRestoreFirstFrame(bool restore);
    float getOnceLoopTime() const;
    /// Where any of its frames draws, in its own space: trimmed frames leave out their margins.
    engine::Rect drawnPlace() const;

    const std::string& animationName() const { return m_animationName; }
    engine::Appearance appearance() const override;

    /// Holds only without a finish callback, whose owner removes the sprite.
    bool removeWhenFinished = false;

private:
    void play(float startDelay, engine::Action action);
    void onFinished();

    std::string m_animationName;
    engine::AnimationPtr m_animation;
    engine::CallBackDef<BasAnimSprite*> m_finishCallback;
    engine::ActionId m_action = engine::ActionId::None;
    float m_startDelay = 0;
    bool m_running = false;
    bool m_reverse = false;
};
