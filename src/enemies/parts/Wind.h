// The tree god's wind on a role: a whirlwind over its head carries it to the wind's centre and
// holds it there for a time, after which it travels on at its own pace.
#pragma once

#include "engine/action/Action.h"
#include "engine/base/Geometry.h"

class BasAnimSprite;
class BasMultiAnimRole;

class Wind {
public:
    explicit Wind(BasMultiAnimRole& role) : m_role(role) {}

    void blow(engine::Point center, float seconds);
    bool isOn() const;
    /// While the wind still carries the role to its centre.
    bool isCarrying() const;
    /// Ends the wind at once, wherever the role has got to.
    void end();
    /// The whirlwind's picture over the role's head, not yet playing.
    BasAnimSprite* addWhirlwind();

private:
    BasMultiAnimRole& m_role;
    engine::ActionId m_carry = engine::ActionId::None;
};
