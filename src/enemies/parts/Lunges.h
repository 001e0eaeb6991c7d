// A role's short lunges, each of which holds its travel while it lasts: at the treasure when the
// crew grunts, on after a hit, and away from a bomb that left it alive. None starts while the role
// is not travelling.
#pragma once

#include "engine/action/Action.h"

class Ice;
class RoleMotion;
class Wind;

namespace engine {
class Node;
}

class Lunges {
public:
    /// The lunges run on the role's node; the wind and the ice keep it from moving on after them.
    Lunges(engine::Node& role, RoleMotion& motion, const Wind& wind, const Ice& ice)
        : m_role(role), m_motion(motion), m_wind(wind), m_ice(ice) {}

    void push();
    void enrage();
    /// Thrown a little away from a bomb, to the right or the left.
    void reel(bool toRight);
    /// A push or an enraged lunge is under way, which counts as heading for the treasure.
    bool isPushed() const { return m_pushed; }
    void stopPushing() { m_pushed = false; }

private:
    void lunge(float seconds, float distance);
    void interruptTravel(engine::Action move);

    engine::Node& m_role;
    RoleMotion& m_motion;
    const Wind& m_wind;
    const Ice& m_ice;
    bool m_pushed = false;
};
