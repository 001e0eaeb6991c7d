// Roles in the order in which they came. The scene owns them, and almost anything done to one role
// can remove others, so a walk goes over a copy and skips whoever has gone by the time it gets
// there.
#pragma once

#include <algorithm>
#include <ranges>
#include <vector>

#include "enemies/BasMultiAnimRole.h"

class RoleList {
public:
    using Role = BasMultiAnimRole;

    void add(Role* role) { m_roles.emplace_back(role); }
    void remove(const Role* role) {
        std::erase_if(m_roles, [role](const Role* known) { return !known || known == role; });
    }

    /// The dying too.
    auto all() const { return std::vector(m_roles) | std::views::filter(isThere); }
    /// Those in play, which alone are hit and watched: not the dying, nor a load let fall unhurt.
    auto live() const { return std::vector(m_roles) | std::views::filter(isInPlay); }
    int size() const { return static_cast<int>(std::ranges::count_if(m_roles, isThere)); }
    /// A load let fall unhurt counts, so that the battle waits for it to go.
    bool hasLive() const { return std::ranges::any_of(m_roles, isAlive); }
    /// Null when there is none.
    Role* newest() const { return m_roles.empty() ? nullptr : m_roles.back().get(); }

private:
    static bool isThere(const Role* role) { return role != nullptr; }
    static bool isAlive(const Role* role) { return role && role->isLive(); }
    static bool isInPlay(const Role* role) { return role && role->isInPlay(); }

    std::vector<engine::Weak<Role>> m_roles;
};
