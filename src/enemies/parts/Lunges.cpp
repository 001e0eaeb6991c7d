/*
 * Moves a role by a short shove in place of its travel and lets it travel on afterwards. push()
 * and enrage() also raise m_pushed for the length of the move, while reel() does not.
 */
#include "enemies/parts/Lunges.h"

#include "enemies/Chance.h"
#include "enemies/parts/Ice.h"
#include "enemies/parts/RoleMotion.h"
#include "enemies/parts/Wind.h"
#include "engine/action/Actions.h"
#include "engine/scene/Node.h"

using namespace engine;

void Lunges::push() {
    lunge(0.4f, firstPlusRandomBelow(50, 30));
}

void Lunges::enrage() {
    lunge(0.3f, m_motion.facing() * firstPlusRandomBelow(70, 15));
}

void Lunges::reel(bool toRight) {
    if (!m_motion.isTravelling()) return;
    interruptTravel(moveBy(0.2f, {(toRight ? 1 : -1) * firstPlusRandomBelow(20, 10), 0}));
}

void Lunges::lunge(float seconds, float distance) {
    if (!m_motion.isTravelling()) return;
    m_pushed = true;
    interruptTravel(
        eased(chance(49) ? ease::in(1.5f) : ease::out(1.5f), moveBy(seconds, {distance, 0})));
}

void Lunges::interruptTravel(Action move) {
    m_motion.stopTravelling();
    m_role.run(sequence(std::move(move), call([this] {
                            m_pushed = false;
                            // Under ice or in the wind the role must stay held; Ice::thaw()
                            // resumes the travel itself.
                            if (!m_wind.isCarrying() && !m_ice.isOn()) m_motion.resumeMoving();
                        })));
}
