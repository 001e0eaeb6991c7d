/*
 * Plays a boss on a boat who sails until the watched edge and fights from there. initById builds
 * the figure and draws the number of attacks before a long rest; startSteal stops him and begins
 * the cycle of onRealFire and onFireFinished. onAnimFinished pays the diamonds and takes him out
 * of the battle.
 */
#include "enemies/bosses/OctopusAnimRole.h"

#include "core/SoundMgr.h"
#include "data/GateMgr.h"
#include "enemies/Chance.h"

using namespace engine;

namespace {

constexpr Point kAttackShift{15, 0};

}  // namespace

OctopusAnimRole::OctopusAnimRole(BattleField& field)
    : BasBossRole(field,
                  {.sturdyBoat = true, .scalesWithGate = true, .wobble = RoleTraits::Wobble::Slows},
                  {.kind = NpcKind::CaptainBot, .interval = 0.3f, .lift = 20, .liftSpread = 100}) {
    playVoice(SoundId::Octopus);
}

void OctopusAnimRole::initById(NpcKind kind) {
    BasBossRole::initById(kind);
    m_boat = addPart("boat2", {});
    m_spray = addPart("waterspray", {-8, -42}, -1);
    m_spray->setScale(2);
    m_body = addPart(look("_stand"), {-20, 80});
    m_attacksBeforeRest =
        progress().getCurrGateNum() <= 10 ? firstPlusRandomBelow(4, 2) : firstPlusRandomBelow(6, 5);
}

void OctopusAnimRole::start() {
    watchEdge(edgeFromLeft(180, 100), [this] { startSteal(); });
    BasBossRole::start();
}

void OctopusAnimRole::startSteal() {
    // Dropped first, so that reaching the edge cannot start a second cycle.
    forgetEdge();
    holdStill();
    setBaseSpeed(0);
    attackAfter(2);
}

void OctopusAnimRole::onRealFire() {
    const int gate = progress().getCurrGateNum();
    releaseMinions(gate <= 10   ? firstPlusRandomBelow(2, 2)
                   : gate <= 20 ? firstPlusRandomBelow(3, 3)
                                : firstPlusRandomBelow(4, 4));
    playVoice(SoundId::Octopus, {.throttled = true});
    perform(m_body, look("_attack"), kAttackShift, 2, [this] { onFireFinished(); });
}

void OctopusAnimRole::onFireFinished() {
    swapPart(m_body, look("_stand"), -kAttackShift);
    // The count meets 0 only once: from 4 it goes 3, 2, 1, 0, so the fourth attack earns 8
    // seconds, and those after it 4 again.
    attackAfter(--m_attacksBeforeRest == 0 ? 8 : 4);
}

void OctopusAnimRole::onAnimFinished() {
    m_field.addBossDiamond(firstPlusRandomBelow(1, 2));
    leaveBattle();
}
