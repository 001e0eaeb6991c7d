/*
 * Keeps the held gun's motion on two layers that add up: aiming and stepping aside move the node,
 * while lowering, raising and recoil move the picture inside it. hold() must come first, since
 * aiming and firing use the picture and flash it makes. Picture moves replace one another through
 * rest().
 */
#include "battle/hero/GunHand.h"

#include "battle/BattleMap.h"
#include "core/Resources.h"
#include "data/GameCoreStatus.h"
#include "enemies/Chance.h"
#include "engine/action/Actions.h"
#include "engine/base/Strings.h"

using namespace engine;

namespace {

/// Aiming high lifts the gun by this much at most.
constexpr float kMostLift = 20;
// The extra 20 offsets the highest lift, so a lowered gun stays at least 200 down.
constexpr Point kLowered{0, -200 - kMostLift};
constexpr float kLevelAim = 255;
constexpr int kLargeFlash = 2;
/// Deep enough for the highest-held gun to leave the screen.
constexpr Point kAside{0, -260};
constexpr float kStepAsideSeconds = 0.6f;
constexpr float kStepBackSeconds = 0.3f;

}  // namespace

// The gun is drawn whole over whatever lies behind it: the player's own gun reads as one solid
// object, never blended with an enemy.
GunHand::GunHand() = default;

void GunHand::hold(WeaponId id, const WeaponDef& def) {
    discard(m_picture);
    m_picture = put(*this, animSprite(GameCoreStatus::getWeaponAnim(id)), kLowered);
    m_picture->setRestoreFirstFrame(true);
    m_picture->setAnchorPoint(def.anchor);
    m_picture->setRotation(m_tilt);
    m_restFrame = m_picture->frame();

    m_flash = put(*m_picture, animSprite(concat("fireeffect", def.ftype)),
                  m_picture->contentSize().at(def.atPoint.x, def.atPoint.y), 1);
    m_flash->setAnchorPoint({0.6f, 0.5f});
    m_flash->setRotation(def.feangle);
    m_flash->setVisible(false);
    m_flash->setAnimFinishCB({this, [](BasAnimSprite* flash) { flash->setVisible(false); }});
    m_flashScale = def.ftype == kLargeFlash ? 1.6f : 1.2f;
}

// Left of a turning point the gun slides along at half the crosshair's pace or so; right of it, it
// keeps beside the crosshair and tilts.
void GunHand::aimAt(Point target, const Rect& view) {
    const float turningPoint = view.right() - 200;
    const float beyond = target.x - turningPoint;
    // With a view from 0 to 1000 the turn is at 800: a crosshair at 400 slides the gun by -200, to
    // 700. The floor of 1 prevents a division by zero in a narrow view.
    const float slide =
        beyond > 0 ? beyond : beyond / std::max(turningPoint - view.left(), 1.0f) * 400;
    m_tilt = std::max(beyond, 0.0f) * m_picture->anchorPoint().y / 4;

    const float above = target.y - kLevelAim;
    const float lift = above > 0 ? std::min(above / 5, kMostLift) : above / 2;
    m_tilt += std::max(lift, 0.0f) / 2;

    m_aim = {turningPoint + 100 + slide, lift};
    // While aside, the aim is only stored, for the way back.
    if (!m_aside) setPosition(m_aim);
    m_picture->setRotation(m_tilt);
}

void GunHand::standAside(bool aside) {
    // A repeat would take the lowered position for the aim and sink the gun further.
    if (aside == m_aside) return;
    if (aside) m_aim = position();
    m_aside = aside;
    stopAllActions();
    if (aside) {
        run(eased(ease::in(2), moveTo(kStepAsideSeconds, m_aim + kAside)));
    } else {
        run(moveTo(kStepBackSeconds, m_aim));
    }
}

// Also drops a callback still pending, so an interrupted move never reports its end; the position
// stays, and raise() starts from there.
void GunHand::rest() {
    m_picture->stopAllActions();
    m_picture->setFrame(m_restFrame);
}

void GunHand::lower(std::function<void()> then) {
    rest();
    m_picture->run(sequence(moveTo(0.2f, kLowered), call(std::move(then))));
}

void GunHand::raise(float seconds, std::function<void()> then) {
    rest();
    m_picture->run(sequence(moveTo(seconds, {}), call(std::move(then))));
}

void GunHand::raiseAtOnce() {
    rest();
    m_picture->setPosition({});
}

void GunHand::wait(float seconds, std::function<void()> then) {
    rest();
    m_picture->run(sequence(delay(seconds), call(std::move(then))));
}

void GunHand::fire(std::function<void()> then) {
    raiseAtOnce();
    m_picture->setAnimFinishCB({this, std::move(then)});
    // A single-frame picture kicks instead: with extra at 3, by (8, -13) and back within 0.09
    // seconds.
    if (m_picture->getOnceLoopTime() > m_picture->getFrameDelay()) {
        m_picture->playInLoop(1);
    } else {
        const int extra = randomBelow(6);
        const Point recoil{5 + extra, -10 - extra};
        m_picture->runAnimAction(
            sequence(moveBy(0.01f, recoil), delay(0.04f), moveBy(0.04f, -recoil)));
    }
    showFireEffect();
}

void GunHand::showFireEffect() {
    // A flash still playing runs on, so rapid shots do not restart it.
    if (m_flash->isVisible()) return;
    m_flash->setScale(m_flashScale - randomBetween(0, 0.7f));
    m_flash->setVisible(true);
    m_flash->playInLoop(1);
}

Point GunHand::pointOfGun(Point inPicture) const {
    // The node itself is not tilted here, so its position is all that must be added.
    return position() + m_picture->toParentTransform().apply(inPicture);
}
