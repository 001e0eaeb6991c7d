// A role's flame: set by fire attacks, it hurts in ticks while its animation plays round after
// round, and slows the role meanwhile. Put out by ice, the wind and the evil god, or by its last
// round; a dead role keeps it until it is cleared away.
#pragma once

#include "engine/base/Geometry.h"

class BasAnimSprite;
class BasMultiAnimRole;

class Burning {
public:
    explicit Burning(BasMultiAnimRole& role) : m_role(role) {}

    /// Sets the role on fire if the area reaches its body, or its boat when it has none.
    void start(const engine::Rect& area, int rounds, int damage);
    bool isOn() const { return m_flame; }
    /// Removes the flame; the role keeps its slowed pace.
    void putOut();

private:
    void tick();
    void onRoundFinished();

    BasMultiAnimRole& m_role;
    BasAnimSprite* m_flame = nullptr;
    int m_roundsLeft = 0;
    int m_damage = 0;
};
