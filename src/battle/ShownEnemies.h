// Where the live enemies stand on screen: the box in the world that each draws in, and its life
// bar's where one shows. Whatever lets an enemy show through a piece over the play asks here (the
// gods' seats, the HUD, the rack's slots and its glass), each at its own moment, and gets what a
// walk of the enemies and their parts would find then; but it walks them only when something may
// have changed since the last walk: a step has passed, an enemy has come into play or left it, one
// has moved with the map or on it, gained a part or lost one, or the enemy manager has done
// anything else to them.
#pragma once

#include <optional>
#include <vector>

#include "battle/RoleList.h"
#include "engine/base/Geometry.h"

class ShownEnemies {
public:
    using Role = BasMultiAnimRole;

    struct Shown {
        Role* role = nullptr;
        engine::Rect box;
        std::optional<engine::Rect> lifeBar;
    };

    explicit ShownEnemies(const RoleList& roles) : m_roles(roles) {}

    /// In the order in which they came.
    const std::vector<Shown>& all() const;
    std::vector<engine::Rect> boxes() const;
    std::vector<engine::Rect> lifeBarBoxes() const;

    /// For what the enemy manager does to the enemies: a hit, a pull or a step may change a part
    /// without moving the enemy.
    void forget() { m_fresh = false; }

private:
    /// What the last walk found, to tell whether it still holds.
    struct Seen {
        engine::Weak<Role> role;
        engine::Affine toWorld;
        std::vector<engine::Node*> parts;
    };

    bool stillHolds() const;
    void measure() const;

    const RoleList& m_roles;
    mutable std::vector<Shown> m_shown;
    mutable std::vector<Seen> m_seen;
    mutable long m_step = -1;
    mutable bool m_fresh = false;
};
