/*
 * Plays a boss that attacks until she dies. start glides her in from the upper left and waits 3
 * seconds; onRealFire then looses minions and tilts her, onFireReady plays the attack picture, and
 * its end brings back the standing one and a wait of 5 seconds. Her death leads to onAnimFinished,
 * which pays the diamonds before she leaves the battle.
 */
#include "enemies/bosses/MermaidAnimRole.h"

#include "core/SoundMgr.h"
#include "enemies/Chance.h"
#include "engine/action/Actions.h"

using namespace engine;

MermaidAnimRole::MermaidAnimRole(BattleField& field)
    : BasBossRole(field,
                  {.wobble = RoleTraits::Wobble::Slows,
                   .sinking = {.depth = 1.2f, .seconds = 0.8f, .waterLine = 100, .z = 21}},
                  {.kind = NpcKind::Sirenling, .interval = 0.3f, .lift = 20, .liftSpread = 100}) {
    playVoice(SoundId::Mermaid);
}

void MermaidAnimRole::start() {
    holdStill();
    m_head = addPart(look("_stand"), {});
    m_spray = attach(*this, "dropwater1", {-30, -140}, 1);
    setPosition(getInitPos() + Point{-200, 100});
    run(moveTo(0.5f, getInitPos()));
    attackAfter(3);
}

void MermaidAnimRole::startForStand() {
    BasBossRole::startForStand();
    m_head = addPart(look("_stand"), {});
}

void MermaidAnimRole::onRealFire() {
    releaseMinions(firstPlusRandomBelow(4, 4));
    // The attack picture starts at the far end of the tilt, while she swings back by the same 20
    // degrees, so no lean is left over.
    run(sequence(rotateBy(0.2f, 20), call([this] { onFireReady(); }), rotateBy(0.1f, -20)));
}

void MermaidAnimRole::onFireReady() {
    playVoice(SoundId::MermaidAttack, {.throttled = true});
    perform(m_head, look("_attack"), {}, 1, [this] {
        swapPart(m_head, look("_stand"));
        attackAfter(5);
    });
}

void MermaidAnimRole::dieForBoat() {
    // She tips over in full view, and only then goes under.
    run(sequence(rotateBy(0.5f, 60), call([this] {
                     throwBody();
                     onRotFinished();
                 })));
}

void MermaidAnimRole::onAnimFinished() {
    m_field.addBossDiamond(firstPlusRandomBelow(1, 3));
    leaveBattle();
}
