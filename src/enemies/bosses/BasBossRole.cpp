/*
 * Drives the attack cycle of a boss. attackAfter waits on one timer and then calls the kind's
 * onRealFire, which starts a wave on a second timer and plays its pictures through perform; the
 * kind closes the circle by calling attackAfter again. Both the wait and the end of a picture
 * check that the boss still lives, so a death breaks the cycle.
 */
#include "enemies/bosses/BasBossRole.h"

#include "enemies/Chance.h"

using namespace engine;

namespace {

constexpr char kAttackTimer[] = "attack";
constexpr char kMinionTimer[] = "minions";
constexpr float kHorizon = 390;
constexpr int kLastStandHp = 300;

RoleTraits ofABoss(RoleTraits traits) {
    traits.enrages = false;
    traits.fire = RoleTraits::Fire::Immune;
    traits.lifeBarScale = 1.8f;
    traits.lifeBarOnOutline = true;
    return traits;
}

}  // namespace

BasBossRole::BasBossRole(BattleField& field, RoleTraits traits, const Minions& minions)
    : BasMultiAnimRole(field, ofABoss(traits)), m_minions(minions) {}

void BasBossRole::attackAfter(float seconds) {
    scheduleOnce(kAttackTimer, seconds, [this] {
        if (!isLive()) return;
        if (m_triggered) return onRealFire();
        attackAfter(firstPlusRandomBelow(3, 5));
    });
}

void BasBossRole::releaseMinions(int count) {
    m_minionsToSpawn = count;
    schedule(kMinionTimer, {.interval = m_minions.interval, .delay = 0.2f},
             [this] { addMinion(); });
}

void BasBossRole::addMinion() {
    Point place = position() + Point{firstPlusRandomBelow(-20, 100),
                                     firstPlusRandomBelow(m_minions.lift, m_minions.liftSpread)};
    if (place.y > kHorizon) place.y = kHorizon - 10;
    if (BasMultiAnimRole* minion = m_field.addNpc(m_minions.kind)) minion->setInitPos(place);
    // Counted down even when addNpc gives nothing, so a wave always ends. A count of 2 runs to 1,
    // then 0, and stops; a count of 0 would still try one minion.
    if (--m_minionsToSpawn < 1) unschedule(kMinionTimer);
}

void BasBossRole::perform(Part& part, const std::string& animation, Point shift, int loops,
                          std::function<void()> next) {
    swapPart(part, animation, shift);
    part->setAnimFinishCB({this, [this, next = std::move(next)] {
                               if (isLive()) next();
                           }});
    part->playInLoop(loops);
}

void BasBossRole::freezeFigure(const Rect& area, float seconds) {
    if (isInFreeze() || !touches(m_head, area)) return;
    m_ice.freezeSolid(Rect::around(figureShift(), m_head->contentSize()), seconds);
}

void BasBossRole::hurtByBomb(int damage) {
    // Fixed amounts replace the bomb's own: at 300 life or less it does 50, from 301 to 750 it
    // does 150, above that its full damage.
    hurtRiderByBomb(getHp() <= kLastStandHp ? 50 : getHp() <= kBombProofHp ? 150 : damage);
}
