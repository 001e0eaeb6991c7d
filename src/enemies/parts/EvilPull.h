// The evil god's pull on a role: the role is dead at once and credits no kill; it is drawn in,
// shrinking and skewed, and pays the round gold or a diamond instead before it goes.
#pragma once

#include "engine/base/Geometry.h"

class BasMultiAnimRole;

class EvilPull {
public:
    explicit EvilPull(BasMultiAnimRole& role) : m_role(role) {}

    void pull(engine::Point evilGod);
    /// The role is the evil god's, and ends by his pull rather than by itself.
    bool hasTaken() const { return m_taken; }

private:
    void pay();

    BasMultiAnimRole& m_role;
    bool m_taken = false;
};
