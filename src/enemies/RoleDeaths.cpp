// BasMultiAnimRole: the three deaths, and the sinking that ends them, as its part `Deaths` plays
// them for every kind that does not die in its own way.
#include "enemies/BasMultiAnimRole.h"

using namespace engine;

void BasMultiAnimRole::onKilled() {
    BasAnimRole::onKilled();
    m_wind.end();
    // The ice may stay on, but it must not hold up the death.
    unfreezeAllAnim();
    m_ambush.end();
    m_hunt.end();
    stopAllActions();
    setSkew(0, 0);
    m_moveController.setRunning(false);
}

void BasMultiAnimRole::dieForHp() {
    m_deaths.forHp();
}

void BasMultiAnimRole::dieForBoat() {
    m_deaths.forBoat();
}

void BasMultiAnimRole::dieForBomb() {
    m_deaths.forBomb();
}

void BasMultiAnimRole::fallUnhurt() {
    m_letFall = true;
    forgetEdge();
    onKilled();
    dieForHp();
}

void BasMultiAnimRole::throwBody() {
    m_waterLine.dive();
}

void BasMultiAnimRole::onRotFinished() {
    m_deaths.sink();
}

void BasMultiAnimRole::onDieFinished() {
    m_deaths.vanish();
}

void BasMultiAnimRole::onAnimFinished() {
    leaveBattle();
}

void BasMultiAnimRole::leaveBattle() {
    m_field.removeNpc(this);
    removeFromParent();
}
