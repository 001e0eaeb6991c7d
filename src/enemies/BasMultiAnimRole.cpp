// Setting out and moving.
#include "enemies/BasMultiAnimRole.h"

#include "core/Shapes.h"
#include "core/SoundMgr.h"
#include "data/GameTypeTable.h"
#include "enemies/Chance.h"

using namespace engine;

namespace {

constexpr int kGrumblePercent = 2;
constexpr int kTauntPercent = 2;

}  // namespace

BasMultiAnimRole::BasMultiAnimRole(BattleField& field, const RoleTraits& traits)
    : BasAnimRole(field, traits) {
    m_moveController.setMoveType(BasMoveController::MoveControllerType::Straight);
    if (chance(kGrumblePercent)) playUmmm();
}

void BasMultiAnimRole::initById(NpcKind kind) {
    BasAnimRole::initById(kind);
    // Where the game type carries cargo, the gate's rate is left out: a rate of 1 changes nothing.
    const bool rated = !gameTypes::rowOf(m_field.getGameType()).carriesCargo;
    m_moveController.setSpeed(getRunSpeed(), rated ? gateSpeedRate() : 1);
    // Read back from the controller, because setSpeed() varies x at random and may differ from
    // getRunSpeed().
    m_baseSpeedX = m_moveController.speed().x;
}

void BasMultiAnimRole::calculateMergeRect() {
    if (m_parts.empty()) return;
    m_mergeRect = getMergeRect({}, partsOutline());
    if (chance(kTauntPercent) && gameTypes::rowOf(m_field.getGameType()).enemiesTaunt) {
        showVorgleWord(firstPlusRandomBelow(1, 4), 3);
        playUmmm();
    }
}

// The shift is absolute, so the merge box moves by the difference alone: going from 10 to 25 moves
// it 15. That difference has to be taken before shiftFigure() replaces the old shift.
void BasMultiAnimRole::standFigureAside(Point shift) {
    const Point by = shift - figureShift();
    shiftFigure(shift);
    if (m_mergeRect) m_mergeRect = getMergeRect({}, m_mergeRect->movedBy(by));
}

void BasMultiAnimRole::setInitPos(Point position) {
    m_initPos = position;
    m_standingX = position.x;
    setPosition(position);
}

void BasMultiAnimRole::start() {
    m_moveController.setRunning(true);
}

void BasMultiAnimRole::startForStand() {
    m_displayOnly = true;
    m_triggered = false;
}

void BasMultiAnimRole::updateAnim(float seconds) {
    // While frozen, only the ice counts down. The controller keeps its running flag, so a moving
    // role carries on after the thaw without a restart.
    if (!isInFreeze()) return m_moveController.update(seconds);
    m_ice.countDown(seconds);
}

void BasMultiAnimRole::setBaseSpeed(float speed) {
    m_baseSpeedX = speed;
    m_moveController.setSpeedX(speed);
}

void BasMultiAnimRole::holdStill() {
    m_heldStill = true;
    m_moveController.setRunning(false);
}

void BasMultiAnimRole::goOn(float speedX) {
    // Cleared first, since resumeMoving() refuses a role that is held still.
    m_heldStill = false;
    m_moveController.setSpeedX(speedX);
    resumeMoving();
}

void BasMultiAnimRole::resumeMoving() {
    if (isInPlay() && !m_heldStill) m_moveController.setRunning(true);
}

float BasMultiAnimRole::gateSpeedRate() const {
    const GateInfo* gate = m_field.getCurrGate();
    return gate ? gate->srate : 1;
}

float BasMultiAnimRole::edgeFromLeft(int least, int spread) const {
    // watchEdge() recognises kOutOfReach and then leaves m_standingX as it was.
    if (!gameTypes::rowOf(m_field.getGameType()).leftEdgeReactions) return kOutOfReach;
    return m_field.getVisibleRect().left() + firstPlusRandomBelow(least, spread);
}

void BasMultiAnimRole::watchEdge(float x, std::function<void()> reaction) {
    m_edge = x;
    if (x < kOutOfReach) m_standingX = x;
    m_onEdge = std::move(reaction);
}

void BasMultiAnimRole::setPosition(Point position) {
    BasAnimRole::setPosition(position);
    // Tested whenever the position is set, not just on crossing, so the reaction runs again at
    // each step past the edge until the edge is moved or the role is no longer live.
    if (isLive() && position.x > m_edge) m_onEdge();
}

void BasMultiAnimRole::playUmmm() {
    playEffect(sounds::kGrunt.any());
}
