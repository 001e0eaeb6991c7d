/*
 * Drives an enemy that flies in until setPosition sees it pass m_flyPosition, then dashes to the
 * boat position and takes the treasure in onFlyFinished. Shots and bombs are both tested against
 * the eye's box, which counts even while the eye is hidden; a hit makes it visible.
 */
#include "enemies/kinds/Npc14AnimRole.h"

#include "core/SoundMgr.h"
#include "engine/action/Actions.h"

using namespace engine;

namespace {

/// Shots count this many eye widths beyond the eye.
constexpr float kEyeMargin = 0.6f;

}  // namespace

Npc14AnimRole::Npc14AnimRole(BattleField& field)
    : BasMultiAnimRole(field, {.fire = RoleTraits::Fire::Smoulders}) {
    playVoice(SoundId::FlyerArrives);
}

void Npc14AnimRole::initById(NpcKind kind) {
    BasMultiAnimRole::initById(kind);
    setBaseSpeed(m_npcData.speed);
    m_body = addPart(look("_body"), {0, -10});
    m_shadow = attach(*m_body, look("_shadow"), {m_body->contentSize().width / 2, -15}, 1);
    m_head = addPart(look("_head"), {0, 35});
    m_eye = m_head->addChild(Sprite::fromFrame("eyered.png"));
    m_eye->setPosition({45, 41});
    m_eye->setVisible(false);
}

void Npc14AnimRole::start() {
    // Set before the base start, because setPosition compares each move with this value, which is
    // kOutOfReach until now.
    setFlyPos(edgeFromLeft(60, 100));
    setBoatPos(m_field.getBoatPosition());
    BasMultiAnimRole::start();
}

void Npc14AnimRole::setPosition(Point position) {
    BasMultiAnimRole::setPosition(position);
    // The dash itself moves the role beyond m_flyPosition. With the controller halted by
    // holdStill, the isRunning test keeps those moves from starting another dash.
    if (m_moveController.isRunning() && position.x > m_flyPosition) dash();
}

void Npc14AnimRole::dash() {
    playVoice(SoundId::FlyerDashes);
    m_dashing = true;
    holdStill();
    m_eye->setVisible(true);
    run(sequence(moveTo(0.5f, m_boatPosition), call([this] { onFlyFinished(); })));
}

void Npc14AnimRole::onFlyFinished() {
    setMirrored(true);
    for (BasAnimSprite* part : {m_body, m_head}) part->run(sequence(fadeOut(0.2f), fadeIn(0.2f)));
    setDead();
    m_field.stealAllTreasure();
}

bool Npc14AnimRole::getHurt(Point shot, int damage) {
    if (!isVisible()) return false;
    m_hitPoint = shot;
    const Rect eye = m_eye->boundingBox();
    // The margin comes from the width for both directions: an eye 10 wide and 8 high gives 12, so
    // the target is 22 by 20, reaching 6 further on every side.
    const float margin = 2 * kEyeMargin * eye.size.width;
    const Rect target =
        Rect::around(eye.center(), {eye.size.width + margin, eye.size.height + margin});
    // The shot is in the parent's coordinates and the eye's box in the head's, so the shot goes
    // through world space before the two are compared.
    if (!target.contains(m_head->toLocal(parent()->toWorld(shot)))) return false;

    m_eye->setVisible(true);
    hurtBody(damage);
    if (!isLive()) playVoice(SoundId::FlyerDies);
    creditKillIfDead();
    handleHitEffect();
    handleHitBloodEffect();
    return true;
}

bool Npc14AnimRole::getBombHurt(const Rect& blast, int) {
    const Rect eye = m_eye->boundingBox();
    // The test point lies a fifth of the eye's width left of and below its centre, in the head's
    // coordinates: 2 units each way for an eye 10 wide.
    const Point spot = toMap(m_head->toWorld(eye.center() - Point{1, 1} * (0.2f * eye.size.width)));
    if (!isVisible() || !blast.contains(spot)) return false;

    m_eye->setVisible(true);
    hurtBody(1);
    if (isLive()) reelFromBomb(blast, spot);
    creditKillIfDead();
    m_field.addShootEffect(blast.center());
    return true;
}

void Npc14AnimRole::setFreeze(const Rect& area, float seconds) {
    if (!m_dashing) BasMultiAnimRole::setFreeze(area, seconds);
}

void Npc14AnimRole::onKilled() {
    removePart(m_shadow);
    BasMultiAnimRole::onKilled();
}
