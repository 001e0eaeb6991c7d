/*
 * Hangs a whirlwind on a role, carries it to a centre and lets it go when a named timer fires. The
 * whirlwind's tag tells whether the wind is on, and the action's id whether it still carries.
 */
#include "enemies/parts/Wind.h"

#include "core/Resources.h"
#include "enemies/BasAnimRole.h"
#include "enemies/Chance.h"
#include "enemies/parts/RoleFigure.h"
#include "enemies/parts/RoleMotion.h"
#include "engine/action/Actions.h"

using namespace engine;

namespace {

constexpr int kWindZ = 100;
constexpr int kWhirlwindOpacity = 200;
constexpr char kWindTimer[] = "wind";

}  // namespace

bool Wind::isOn() const {
    return m_role.childByTag(BasAnimRole::kWindTag);
}

bool Wind::isCarrying() const {
    return m_role.isActionRunning(m_carry);
}

BasAnimSprite* Wind::addWhirlwind() {
    BasAnimSprite* whirlwind =
        m_role.addChild(animSprite("god_wind2"), kWindZ, BasAnimRole::kWindTag);
    whirlwind->setOpacity(kWhirlwindOpacity);
    const BasAnimSprite* head = m_figure.head();
    whirlwind->setPosition(head ? m_role.toLocal(BasAnimRole::worldPointOf(*head, anchor::kTop))
                                : Point{0, 60});
    return whirlwind;
}

void Wind::blow(Point center, float seconds) {
    addWhirlwind()->playInLoop(kForever);
    m_motion.stopTravelling();

    // Each role drifts in at a pace of its own.
    const Point way = center - m_role.position();
    // Sets the time alone, as the move still goes all the way. A centre 100 units off along one
    // axis takes 3 to 10 seconds.
    const Point rest{way.x * (1 - randomBetween(0.5f, 0.85f)),
                     way.y * (1 - randomBetween(0.5f, 0.85f))};
    m_carry = m_role.run(moveTo(0.2f * rest.length(), center));
    m_role.scheduleOnce(kWindTimer, seconds, [this] {
        end();
        m_motion.travelAtShare(1);
        m_motion.resumeMoving();
    });
}

// Does not set the role moving again; that is left to the caller.
void Wind::end() {
    m_role.removeChildByTag(BasAnimRole::kWindTag);
    m_role.stopAction(m_carry);
    // Otherwise the timer of a wind cut short would still set the role off later.
    m_role.unschedule(kWindTimer);
}
