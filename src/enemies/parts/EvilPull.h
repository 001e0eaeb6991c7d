// The evil god's pull on a role: the role is dead at once and credits no kill; it is drawn in,
// shrinking and skewed, and pays the round gold or a diamond instead before it goes.
#pragma once

#include "engine/base/Geometry.h"

class BasRoleAttr;
class BattleField;
class RoleLife;
class RoleMotion;

namespace engine {
class Node;
}

class EvilPull {
public:
    /// The pull runs on the role's node.
    EvilPull(engine::Node& role, BasRoleAttr& numbers, RoleMotion& motion, RoleLife& life,
             BattleField& field)
        : m_role(role), m_numbers(numbers), m_motion(motion), m_life(life), m_field(field) {}

    void pull(engine::Point evilGod);
    /// The role is the evil god's, and ends by his pull rather than by itself.
    bool hasTaken() const { return m_taken; }

private:
    void pay();

    engine::Node& m_role;
    BasRoleAttr& m_numbers;
    RoleMotion& m_motion;
    RoleLife& m_life;
    BattleField& m_field;
    bool m_taken = false;
};
