/*
 * Drives a hunting role as a chain of moves, each of which names the step that follows it. The
 * ready step closes in half way on a pumpkin, or waits or wanders when there is none; the move
 * step pounces on one in reach or falls back to the ready step. Both ask the field anew, so a
 * pumpkin that has gone is noticed only when a move ends.
 */
#include "enemies/parts/PumpkinHunt.h"

#include <algorithm>

#include "core/Resources.h"
#include "enemies/BattleField.h"
#include "enemies/Chance.h"
#include "enemies/parts/RoleLife.h"
#include "enemies/parts/RoleMotion.h"
#include "engine/action/Actions.h"
#include "engine/scene/Node.h"

using namespace engine;

namespace {

constexpr float kLowest = 80;
constexpr float kHighest = 380;
constexpr float kPounceReach = 100;

}  // namespace

void PumpkinHunt::start() {
    m_motion.appearOnTheSpot();
    m_fadingIn =
        m_role.run(sequence(fadeIn(1.5f), delay(1), call([this] { onPumpReadyFinished(); })));
}

void PumpkinHunt::end() {
    // Works only while the fade-in sequence still runs: if the role's actions were stopped first,
    // a half-faded role would stay so.
    if (m_role.isActionRunning(m_fadingIn)) m_role.setOpacity(kOpaque);
}

void PumpkinHunt::travelTo(Point target, float secondsPerUnit, void (PumpkinHunt::*next)()) {
    m_role.setMirrored(target.x < m_role.position().x);
    const float seconds = distance(m_role.position(), target) * secondsPerUnit;
    m_role.run(sequence(moveTo(seconds, target), call([this, next] { (this->*next)(); })));
}

void PumpkinHunt::onPumpReadyFinished() {
    const Point here = m_role.position();
    // A pumpkin 200 units off is approached by 100, which takes 100 * 0.01 = 1 second.
    if (const auto pumpkin = m_field.getSuitPumpKinPos(here))
        return travelTo((here + *pumpkin) / 2, 0.01f, &PumpkinHunt::onPumpMoveFinished);
    if (chance(29)) {
        m_role.run(sequence(delay(1), call([this] { onPumpReadyFinished(); })));
        return;
    }
    Point target = here + Point{firstPlusRandomBelow(-200, 400), firstPlusRandomBelow(-100, 200)};
    target.y = std::clamp(target.y, kLowest, kHighest);
    travelTo(target, 0.03f, &PumpkinHunt::onPumpReadyFinished);
}

void PumpkinHunt::onPumpMoveFinished() {
    const auto pumpkin = m_field.getSuitPumpKinPos(m_role.position());
    const Rect inReach = Rect::around(m_role.position(), {2 * kPounceReach, 2 * kPounceReach});
    if (!pumpkin || !inReach.contains(*pumpkin)) return onPumpReadyFinished();
    if (chance(49)) m_life.playUmmm();
    travelTo(*pumpkin, 0.006f, &PumpkinHunt::onPumpMoveFinished);
}
