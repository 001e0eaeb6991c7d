/*
 * Plays a boss that is all head, with a limited number of attacks. start drops it into place and
 * sets the first wait; each onRealFire spends one attack and runs three firing pictures in a row,
 * and onFire3Finished either waits for the next or sends the boss away. Only dieForBoat pays
 * diamonds.
 */
#include "enemies/bosses/BossAnimRole.h"

#include "core/Resources.h"
#include "core/SoundMgr.h"
#include "enemies/Chance.h"
#include "engine/action/Actions.h"

using namespace engine;

namespace {

constexpr Point kFiringShift{20.5f, 22.5f};
constexpr Point kWreckPlace{10, 25};

}  // namespace

BossAnimRole::BossAnimRole(BattleField& field)
    : BasBossRole(field,
                  {.hide = RoleTraits::Hide::Sparks,
                   .headSound = RoleTraits::HeadSound::MetalOnKill,
                   .wobble = RoleTraits::Wobble::None},
                  {.kind = NpcKind::Nibbler, .interval = 0.2f, .lift = 0, .liftSpread = 50}) {
    playVoice(SoundId::FlyingBossArrives);
}

// Outside a gate this is 0, which falls into the easiest tier: four attacks with two minions each.
int BossAnimRole::gateNumber() const {
    return m_field.getCurrGate() ? m_field.getCurrGate()->id : 0;
}

void BossAnimRole::initById(NpcKind kind) {
    BasAnimRole::initById(kind);
    setBaseSpeed(m_npcData.speed);
    const int gate = gateNumber();
    m_firesLeft = gate <= 10   ? 4
                  : gate <= 20 ? firstPlusRandomBelow(4, 4)
                               : firstPlusRandomBelow(6, 6);
}

void BossAnimRole::start() {
    holdStill();
    m_head = addPart(look("_fly"), {});
    setPosition(getInitPos() + Point{-100, 500});
    run(moveTo(0.5f, getInitPos()));
    attackAfter(2);
}

void BossAnimRole::startForStand() {
    BasBossRole::startForStand();
    m_head = addPart(look("_fly"), {});
}

void BossAnimRole::onRealFire() {
    const int gate = gateNumber();
    releaseMinions(gate <= 10 ? 2 : gate <= 20 ? 4 : firstPlusRandomBelow(4, 4));
    --m_firesLeft;
    // The shift is given once and stays through the second and third pictures, which add none.
    // onFire3Finished takes it back; otherwise the boss would creep up and to the right with each
    // attack.
    perform(m_head, look("_fire"), kFiringShift, 1, [this] {
        perform(m_head, look("_fire2"), {}, 3,
                [this] { perform(m_head, look("_fire3"), {}, 1, [this] { onFire3Finished(); }); });
    });
}

void BossAnimRole::onFire3Finished() {
    swapPart(m_head, look("_fly"), -kFiringShift);
    // The attack was already counted off in onRealFire, so with 4 to begin with, the fourth ends
    // here at 0 and the boss leaves.
    if (m_firesLeft > 0) return attackAfter(firstPlusRandomBelow(3, 5));
    // Turned round, a figure set aside stays on the same side.
    standFigureAside({-figureShift().x, figureShift().y});
    setMirrored(true);
    run(sequence(moveBy(2, {-400, 200}), call([this] { onDieFinished(); })));
}

void BossAnimRole::hurtByBomb(int damage) {
    if (getHp() > kBombProofHp) hurtRiderByBomb(damage);
}

void BossAnimRole::dieForBoat() {
    playEffect(SoundId::Blast);
    // Taking off the head's present position turns the shift into a fixed place, so the wreck lies
    // at the same spot whether death came in flight or in mid-attack, when the firing shift is
    // still on.
    swapPart(m_head, look("_dead"), kWreckPlace + figureShift() - m_head->position());
    // Diamonds and departure wait for the wreck's single loop to end.
    m_head->setAnimFinishCB({this, [this] {
                                 m_field.addBossDiamond(firstPlusRandomBelow(2, 3));
                                 onDieFinished();
                             }});
    m_head->playInLoop(1);

    BasAnimSprite* fireball = addChild(animSprite("bombeffect3"), 0, kCoverTag);
    fireball->setPosition(figureShift());
    fireball->setScale(3);
    fireball->setOpacity(200);
    // In slow motion. The frame time is shared with every grenade, so it is put back.
    const float usualFrameDelay = fireball->getFrameDelay();
    fireball->setFrameDelay(0.16f);
    fireball->playOnceAndRemove();
    fireball->setFrameDelay(usualFrameDelay);
}
