#include "enemies/parts/Lunges.h"

#include "enemies/BasMultiAnimRole.h"
#include "enemies/Chance.h"
#include "engine/action/Actions.h"

using namespace engine;

void Lunges::push() {
    lunge(0.4f, firstPlusRandomBelow(50, 30));
}

void Lunges::enrage() {
    lunge(0.3f, m_role.facing() * firstPlusRandomBelow(70, 15));
}

void Lunges::reel(bool toRight) {
    if (!m_role.m_moveController.isRunning()) return;
    interruptTravel(moveBy(0.2f, {(toRight ? 1 : -1) * firstPlusRandomBelow(20, 10), 0}));
}

void Lunges::lunge(float seconds, float distance) {
    if (!m_role.m_moveController.isRunning()) return;
    m_pushed = true;
    interruptTravel(
        eased(chance(49) ? ease::in(1.5f) : ease::out(1.5f), moveBy(seconds, {distance, 0})));
}

void Lunges::interruptTravel(Action move) {
    m_role.m_moveController.setRunning(false);
    m_role.run(sequence(std::move(move), call([this] {
                            m_pushed = false;
                            if (!m_role.m_wind.isCarrying() && !m_role.isInFreeze())
                                m_role.resumeMoving();
                        })));
}
