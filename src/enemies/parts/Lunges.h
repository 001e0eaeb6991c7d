// A role's short lunges, each of which holds its travel while it lasts: at the treasure when the
// crew grunts, on after a hit, and away from a bomb that left it alive. None starts while the role
// is not travelling.
#pragma once

#include "engine/action/Action.h"

class BasMultiAnimRole;

class Lunges {
public:
    explicit Lunges(BasMultiAnimRole& role) : m_role(role) {}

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

    BasMultiAnimRole& m_role;
    bool m_pushed = false;
};
