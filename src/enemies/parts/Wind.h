// The tree god's wind on a role: a whirlwind over its head carries it to the wind's centre and
// holds it there for a time, after which it travels on at its own pace.
#pragma once

#include "engine/action/Action.h"
#include "engine/base/Geometry.h"

class BasAnimSprite;
class RoleFigure;
class RoleMotion;

namespace engine {
class Node;
}

class Wind {
public:
    /// The whirlwind goes on the role's node, and the carry runs on it.
    Wind(engine::Node& role, const RoleFigure& figure, RoleMotion& motion)
        : m_role(role), m_figure(figure), m_motion(motion) {}

    void blow(engine::Point center, float seconds);
    bool isOn() const;
    /// While the wind still carries the role to its centre.
    bool isCarrying() const;
    /// Ends the wind at once, wherever the role has got to.
    void end();
    /// The whirlwind's picture over the role's head, not yet playing.
    BasAnimSprite* addWhirlwind();

private:
    engine::Node& m_role;
    const RoleFigure& m_figure;
    RoleMotion& m_motion;
    engine::ActionId m_carry = engine::ActionId::None;
};
