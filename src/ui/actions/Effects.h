// The four looping effects.
#pragma once

#include <string>
#include <vector>

#include "core/BasAnimSprite.h"
#include "ui/actions/BasNodeEffectAction.h"

namespace uilib {

/// A copy of the widget's skin pulses behind it.
class ShineEffectAction : public BasNodeEffectAction {
    bool prepare(TouchNode& widget) override;
    void start(TouchNode& widget) override;
    void stop(TouchNode& widget) override;

    std::vector<engine::Weak<engine::Sprite>> m_glowCopies;
};

/// Switching it off stops all the widget's actions.
class SwayEffectAction : public BasNodeEffectAction {
    void start(TouchNode& widget) override;
    void stop(TouchNode& widget) override;
};

/// Switching it off stops all the widget's actions.
class ScaleEffectAction : public BasNodeEffectAction {
    void start(TouchNode& widget) override;
    void stop(TouchNode& widget) override;
};

/// An animation that has been loaded already loops behind the widget, standing on its bottom edge.
class AnimEffectAction : public BasNodeEffectAction {
public:
    std::string animName;

private:
    bool prepare(TouchNode&) override { return !animName.empty(); }
    void start(TouchNode& widget) override;
    void stop(TouchNode& widget) override;

    engine::Weak<BasAnimSprite> m_animSprite;
};

}  // namespace uilib
