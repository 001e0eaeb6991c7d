/*
 * Runs a boat rider who stops at an edge and throws a rope. During the throw two pose sprites
 * stand in for his head and body, and all temporary sprites are kept in m_throwSprites. When the
 * rope's animation ends, onDragRopeFinished restores him, loads the gold and sends him back; death
 * in between goes through endThrow as well.
 */
#include "enemies/kinds/Npc8AnimRole.h"

#include "core/Resources.h"
#include "engine/action/Actions.h"

using namespace engine;

namespace {

constexpr int kRopeZ = 19;
constexpr int kPoseZ = 20;

}  // namespace

Npc8AnimRole::Npc8AnimRole(BattleField& field)
    : BasMultiAnimRole(field, {.sturdyBoat = true, .headSound = RoleTraits::HeadSound::None}) {}

void Npc8AnimRole::initById(NpcKind kind) {
    BasMultiAnimRole::initById(kind);
    m_boat = addPart("boat1", {});
    m_spray = addPart("waterspray", {-14, -19.6f}, -1);
    m_body = addPart(look("_body"), {-3.5f, 35}, 1);
    m_head = addPart(look("_head"), {-35, 73.5f}, 1);
    m_lasso = attach(*m_head, look("_rotrope"), {-7, 0}, -1);
    m_lasso->setAnchorPoint(anchor::kBottomLeft);
}

void Npc8AnimRole::start() {
    watchEdge(edgeFromLeft(180, 50), [this] { startSteal(); });
    BasMultiAnimRole::start();
}

void Npc8AnimRole::addStolenGold() {
    removePart(m_lasso);
    m_gold = attach(*m_head, look("_gold1"), {32.2f, 60.2f}, 2);
    attach(*this, look("_gold2"), {-31, 42}, -1)->setAnchorPoint(anchor::kBottomLeft);
    startAllAnim();
}

void Npc8AnimRole::hurtByBomb(int damage) {
    BasMultiAnimRole::hurtByBomb(damage);
    if (isLive()) showLifeShow(kLifeShowSeconds);
}

void Npc8AnimRole::onKilled() {
    // Clearing the throw also removes the rope whose finish would bring in the gold, so a rider
    // killed during the throw gets none.
    endThrow();
    BasMultiAnimRole::onKilled();
}

void Npc8AnimRole::startSteal() {
    forgetEdge();
    // A rider who already has something does not throw.
    if (m_stolen || m_gold) return;
    holdStill();
    showHaulingPoses();
    throwRope();
    // Hiding the head hides the lasso attached to it too.
    m_head->setVisible(false);
    m_body->setVisible(false);
}

void Npc8AnimRole::showHaulingPoses() {
    // The poses ride on the role, so they stay in the boat when a lunge or a wind moves it.
    const auto addPose = [this](const std::string& frame) {
        Sprite* pose = addChild(Sprite::fromFrame(frame), kPoseZ);
        pose->setAnchorPoint(anchor::kBottom);
        // The pose stands a fifth of the way along the body's lower edge, converted into the
        // role's coordinates.
        pose->setPosition(m_body->toParentTransform().apply(m_body->contentSize().at(0.2f, 0)));
        m_throwSprites.emplace_back(pose);
        return pose;
    };
    Sprite* swinging = addPose(look("_get_1", ".png"));
    Sprite* hauling = addPose(look("_get_2", ".png"));
    const auto showSwinging = [=](bool show) {
        swinging->setVisible(show);
        hauling->setVisible(!show);
        hauling->setRotation(0);
    };
    showSwinging(false);
    // The hauling pose turns for 0.15 seconds, just as long as the swinging one waits. The swing
    // then takes 0.2, and hauling shows again from 0.35 on.
    hauling->run(sequence(rotateBy(0.15f, -10), call([=] { showSwinging(true); })));
    swinging->run(sequence(delay(0.15f), rotateBy(0.1f, -20), rotateBy(0.1f, 20),
                           call([=] { showSwinging(false); })));
}

void Npc8AnimRole::throwRope() {
    BasAnimSprite* rope = leaveOnMap(animSprite(look("_throw")), kRopeZ);
    // The rope lies on the map and not on the role, so it is listed here for endThrow to remove.
    m_throwSprites.emplace_back(rope);
    rope->setAnchorPoint(anchor::kBottomLeft);
    rope->setPosition(toMap(m_lasso->toWorld({})) - Point{75, 0});
    rope->setAnimFinishCB({this, &Npc8AnimRole::onDragRopeFinished});
    rope->playInLoop(1);
    // Out and back take 0.35 seconds, like the poses, but it is the animation's end and not this
    // move that completes the theft.
    rope->run(sequence(moveBy(0.25f, {-80, 0}), moveBy(0.1f, {80, 0})));
}

void Npc8AnimRole::onDragRopeFinished() {
    endThrow();
    addStolenGold();
    goOn(-m_baseSpeedX);
    setMirrored(true);
    placeLifeBar();
    m_field.stealTreasure(getStealGold(), true);
}

void Npc8AnimRole::endThrow() {
    // The list is emptied before the sprites are removed, so a second call finds nothing to do.
    // The references are weak, and sprites already gone are skipped.
    for (Node* sprite : std::exchange(m_throwSprites, {})) {
        if (sprite) sprite->removeFromParent();
    }
    m_head->setVisible(true);
    m_body->setVisible(true);
}
