#include "ui/actions/Effects.h"

#include "core/ThemeMgr.h"
#include "engine/action/Actions.h"
#include "ui/TouchNode.h"
#include "ui/layout/Stretch.h"
#include "ui/skins/BasAreaSkin.h"

using namespace engine;

namespace uilib {
namespace {

constexpr float kBeat = 0.5f;
constexpr float kGlowScale = 1.05f;
constexpr float kSwayAngle = 10;

}  // namespace

bool ShineEffectAction::prepare(TouchNode& widget) {
    if (!m_glowCopies.empty()) return true;
    for (BasAreaSkin* piece : widget.getShowSprite()) {
        Sprite* glow = piece->addChild(piece->clone(), -1);
        pin(*glow, anchor::kCenter, piece->contentSize());
        m_glowCopies.emplace_back(glow);
    }
    return !m_glowCopies.empty();
}

void ShineEffectAction::start(TouchNode&) {
    for (Sprite* glow : m_glowCopies) {
        if (!glow) continue;
        glow->setScale(kGlowScale);
        glow->run(repeatForever(sequence(together(scaleTo(kBeat, 1.2f), fadeOut(kBeat)),
                                         together(scaleTo(kBeat, kGlowScale), fadeIn(kBeat)))));
    }
}

void ShineEffectAction::stop(TouchNode&) {
    for (Sprite* glow : m_glowCopies) {
        if (glow) glow->stopAllActions();
    }
}

void SwayEffectAction::start(TouchNode& widget) {
    widget.run(repeatForever(sequence(rotateTo(kBeat, kSwayAngle), rotateTo(kBeat, 0),
                                      rotateTo(kBeat, -kSwayAngle), rotateTo(kBeat, 0))));
}

void SwayEffectAction::stop(TouchNode& widget) {
    widget.stopAllActions();
}

void ScaleEffectAction::start(TouchNode& widget) {
    widget.run(repeatForever(sequence(scaleTo(kBeat, 1.1f), scaleTo(kBeat, 1))));
}

void ScaleEffectAction::stop(TouchNode& widget) {
    widget.setScale(1);
    widget.stopAllActions();
}

void AnimEffectAction::start(TouchNode& widget) {
    if (!m_animSprite) {
        m_animSprite = widget.addChild(ThemeMgr::getInstance()->getAnimSpriteByName(animName), -1);
        if (!m_animSprite) return;
        pin(*m_animSprite, anchor::kBottom, widget.anchoredSize());
    }
    m_animSprite->setVisible(true);
    m_animSprite->playInLoop(kForever);
}

void AnimEffectAction::stop(TouchNode&) {
    if (!m_animSprite) return;
    m_animSprite->end();
    m_animSprite->setVisible(false);
}

}  // namespace uilib
