/*
 * Runs an enemy that ends in an explosion either way. Reaching the treasure, it swerves in, hides
 * and destroys the treasure; killed, it hides, shows a spout and a fireball, and sets off a bomb
 * in onBombFinished 0.3 seconds later. Both paths end with leaveBattle, and the explosion pictures
 * belong to the board so that they can play on without the role.
 */
#include "enemies/kinds/Npc7AnimRole.h"

#include "core/Resources.h"
#include "data/GateMgr.h"
#include "engine/action/Actions.h"

using namespace engine;

namespace {

constexpr Size kBlastSize{120, 120};
constexpr Point kFireballLift{0, 100};
constexpr int kFireballZ = 249;
constexpr int kSpoutZ = 250;

}  // namespace

Npc7AnimRole::Npc7AnimRole(BattleField& field) : BasMultiAnimRole(field, {}) {}

void Npc7AnimRole::initById(NpcKind kind) {
    BasMultiAnimRole::initById(kind);
    m_body = addPart(look("_body"), {});
    m_spray = addPart("waterspray", {-7, -42}, -1);
}

void Npc7AnimRole::start() {
    setBlowupPosition(m_field.getBoatPosition());
    BasMultiAnimRole::start();
}

BasAnimSprite* Npc7AnimRole::showBlast(const std::string& animation, Point at, int z) {
    // It outlasts the bomber, so it is not among what the bomber clears away.
    BasAnimSprite* blast = m_field.getBoardBgNode()->addChild(oneShotSprite(animation), z);
    blast->setPosition(at);
    return blast;
}

void Npc7AnimRole::handleSteal() {
    run(sequence(m_theft.swerveToTreasure(), call([this] { blowUpTreasure(); })));
}

void Npc7AnimRole::blowUpTreasure() {
    setVisible(false);
    setDead();
    onKilled();
    run(sequence(
        delay(0.2f), call([this] {
            showBlast("bombeffect1", m_blowupPosition + kFireballLift, kFireballZ)->setScale(2);
            leaveBattle();
        })));
    // The treasure goes at once, while the fireball follows 0.2 seconds later.
    m_field.blowupAllTreasure();
}

bool Npc7AnimRole::getBombHurt(const Rect& blast, int damage) {
    if (!touches(m_body, blast)) return false;
    // Taken before the damage, so the push and the effect use the spot where the bomb found the
    // body.
    const Point center = boxOf(*m_body).center();
    hurtBody(damage);
    reelFromBomb(blast, center);
    m_field.addShootEffect(center);
    return true;
}

void Npc7AnimRole::onKilled() {
    // The explosion leaves it hidden but drifting on, and its blast goes off wherever it has got
    // to. Being dead, it can no longer steal or escape.
    const bool drifting = m_moveController.isRunning();
    BasMultiAnimRole::onKilled();
    // The state was read before the base call: a bomber that was moving moves on, and one standing
    // still stays put.
    m_moveController.setRunning(drifting);
}

void Npc7AnimRole::dieForHp() {
    showBlast("waterblowup", position(), kSpoutZ);
    showBlast("bombeffect1", position() + kFireballLift, kFireballZ);
    setVisible(false);
    m_field.shakeBoard(5);
    run(sequence(delay(0.3f), call([this] { onBombFinished(); })));
}

void Npc7AnimRole::onBombFinished() {
    if (const BombDef* grenade = arsenal().getBombById(weapon::kCocoBoom)) {
        // The position is read now, after any drift. At (300, 200) the blast covers x from 240 to
        // 360 and y from 140 to 260. With no grenade found there is no blast, but the role still
        // leaves.
        m_field.getBomb(Rect::around(position(), kBlastSize), grenade->damavalue);
    }
    leaveBattle();
}
