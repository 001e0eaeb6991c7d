// BasMultiAnimRole: what it does about the treasure in each game type. A death stops the role's
// actions, and with them whichever stage was under way.
#include <algorithm>

#include "core/Resources.h"
#include "enemies/BasMultiAnimRole.h"
#include "enemies/Chance.h"
#include "engine/action/Actions.h"

using namespace engine;

namespace {

constexpr float kLowestHunt = 80;
constexpr float kHighestHunt = 380;
constexpr float kPounceReach = 100;
constexpr float kAmbushFadeSeconds = 2;

/// The opacity of what fades in, stays for a time and fades out.
int ambushOpacity(float seconds, float stay) {
    const float nearerEnd = std::min(seconds, 2 * kAmbushFadeSeconds + stay - seconds);
    return static_cast<int>(kOpaque * std::clamp(nearerEnd / kAmbushFadeSeconds, 0.f, 1.f));
}

}  // namespace

bool BasMultiAnimRole::isGoForward() const {
    return isLive() && !m_gold && !m_stolen &&
           (m_lunges.isPushed() || m_moveController.isRunning());
}

bool BasMultiAnimRole::isGoBack() const {
    return isLive() && (m_gold || (m_stolen && m_moveController.isRunning()));
}

void BasMultiAnimRole::setReverseSpeed() {
    m_moveController.setSpeedX(m_moveController.speed().x >= 0 ? -m_baseSpeedX : m_baseSpeedX);
}

// At the treasure

void BasMultiAnimRole::handleSteal() {
    m_theft.steal();
}

void BasMultiAnimRole::handleKillType() {
    m_theft.slipPast();
}

// The diamond boat

void BasMultiAnimRole::handleForAttackDia(Point diamondBoat) {
    m_attackingDia = true;
    const Point way = diamondBoat - position();
    if (way == Point{}) return;
    const Point velocity = way * (m_baseSpeedX / way.length());
    m_moveController.setSpeedX(velocity.x);
    m_moveController.setSpeedY(velocity.y);
}

// The ambush

void BasMultiAnimRole::appearOnTheSpot() {
    m_moveController.setRunning(false);
    setBaseSpeed(0);
    setOpacity(0);
}

void BasMultiAnimRole::startFadeInOut(Point position) {
    appearOnTheSpot();
    setPosition(position);

    // The role keeps the time, not its parts, which a wound may replace. The first part lingers.
    const float rate = gateSpeedRate();
    const float total = 2 * kAmbushFadeSeconds + 2.5f * rate;
    const auto fade = [this, rate, total](float progress) {
        setOpacity(ambushOpacity(progress * total, 2 * rate));
        if (!m_parts.empty())
            setFigureOpacity(*m_parts.front(), ambushOpacity(progress * total, 2.5f * rate));
    };
    m_appearing = run(sequence(tween(total, fade), call([this] {
                                   m_field.stealTreasure(getStealGold(), false);
                                   leaveBattle();
                               })));

    BasAnimSprite* whirlwind = m_wind.addWhirlwind();
    whirlwind->removeWhenFinished = true;
    whirlwind->playInLoop(3);
}

// The pumpkin hunt

void BasMultiAnimRole::startForPump() {
    appearOnTheSpot();
    m_appearing = run(sequence(fadeIn(1.5f), delay(1), call([this] { onPumpReadyFinished(); })));
}

void BasMultiAnimRole::travelTo(Point target, float secondsPerUnit,
                                void (BasMultiAnimRole::*next)()) {
    setMirrored(target.x < position().x);
    run(sequence(moveTo(distance(position(), target) * secondsPerUnit, target), call(this, next)));
}

void BasMultiAnimRole::onPumpReadyFinished() {
    if (const auto pumpkin = m_field.getSuitPumpKinPos(position())) {
        return travelTo((position() + *pumpkin) / 2, 0.01f, &BasMultiAnimRole::onPumpMoveFinished);
    }
    if (chance(29)) {
        run(sequence(delay(1), call([this] { onPumpReadyFinished(); })));
        return;
    }
    Point target =
        position() + Point{firstPlusRandomBelow(-200, 400), firstPlusRandomBelow(-100, 200)};
    target.y = std::clamp(target.y, kLowestHunt, kHighestHunt);
    travelTo(target, 0.03f, &BasMultiAnimRole::onPumpReadyFinished);
}

void BasMultiAnimRole::onPumpMoveFinished() {
    const auto pumpkin = m_field.getSuitPumpKinPos(position());
    const Rect inReach = Rect::around(position(), {2 * kPounceReach, 2 * kPounceReach});
    if (!pumpkin || !inReach.contains(*pumpkin)) return onPumpReadyFinished();
    if (chance(49)) playUmmm();
    travelTo(*pumpkin, 0.006f, &BasMultiAnimRole::onPumpMoveFinished);
}
