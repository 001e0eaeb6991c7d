// BasMultiAnimRole: what it does about the treasure in each game type. A death stops the role's
// actions, and with them whichever stage was under way.
#include "core/Resources.h"
#include "enemies/BasMultiAnimRole.h"

using namespace engine;

bool BasMultiAnimRole::isGoForward() const {
    return isLive() && !m_gold && !m_stolen &&
           (m_lunges.isPushed() || m_moveController.isRunning());
}

bool BasMultiAnimRole::isGoBack() const {
    return isLive() && (m_gold || (m_stolen && m_moveController.isRunning()));
}

void BasMultiAnimRole::setReverseSpeed() {
    m_moveController.setSpeedX(m_moveController.speed().x >= 0 ? -m_baseSpeedX : m_baseSpeedX);
}

// At the treasure

void BasMultiAnimRole::handleSteal() {
    m_theft.steal();
}

void BasMultiAnimRole::handleKillType() {
    m_theft.slipPast();
}

// The diamond boat

void BasMultiAnimRole::handleForAttackDia(Point diamondBoat) {
    m_attackingDia = true;
    const Point way = diamondBoat - position();
    if (way == Point{}) return;
    const Point velocity = way * (m_baseSpeedX / way.length());
    m_moveController.setSpeedX(velocity.x);
    m_moveController.setSpeedY(velocity.y);
}

// The ambush and the pumpkin hunt

void BasMultiAnimRole::appearOnTheSpot() {
    m_moveController.setRunning(false);
    setBaseSpeed(0);
    setOpacity(0);
}

void BasMultiAnimRole::fadeLeadPart(int opacity) {
    if (!m_parts.empty()) setFigureOpacity(*m_parts.front(), opacity);
}

void BasMultiAnimRole::startFadeInOut(Point position) {
    m_ambush.start(position);
}

void BasMultiAnimRole::startForPump() {
    m_hunt.start();
}
