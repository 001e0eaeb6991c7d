#include "enemies/parts/Wind.h"

#include "core/Resources.h"
#include "enemies/BasMultiAnimRole.h"
#include "enemies/Chance.h"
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
    BasMultiAnimRole& role = m_role;
    BasAnimSprite* whirlwind =
        role.addChild(animSprite("god_wind2"), kWindZ, BasAnimRole::kWindTag);
    whirlwind->setOpacity(kWhirlwindOpacity);
    whirlwind->setPosition(role.m_head ? role.toLocal(role.worldPointOf(*role.m_head, anchor::kTop))
                                       : Point{0, 60});
    return whirlwind;
}

void Wind::blow(Point center, float seconds) {
    BasMultiAnimRole& role = m_role;
    addWhirlwind()->playInLoop(kForever);
    role.m_moveController.setRunning(false);

    // Each role drifts in at a pace of its own.
    const Point way = center - role.position();
    const Point rest{way.x * (1 - randomBetween(0.5f, 0.85f)),
                     way.y * (1 - randomBetween(0.5f, 0.85f))};
    m_carry = role.run(moveTo(0.2f * rest.length(), center));
    role.scheduleOnce(kWindTimer, seconds, [this] {
        end();
        m_role.m_moveController.setSpeedX(m_role.facing() * m_role.m_baseSpeedX);
        m_role.resumeMoving();
    });
}

void Wind::end() {
    m_role.removeChildByTag(BasAnimRole::kWindTag);
    m_role.stopAction(m_carry);
    m_role.unschedule(kWindTimer);
}
