// A role's flame: set by fire attacks, it hurts in ticks while its animation plays round after
// round, and slows the role meanwhile. Put out by ice, the wind and the evil god, or by its last
// round; a dead role keeps it until it is cleared away.
#pragma once

#include "engine/base/Geometry.h"

class BasAnimSprite;
class BasRoleAttr;
class BattleField;
class Ice;
class RoleFigure;
class RoleLife;
class RoleMotion;
class Wind;

namespace engine {
class Node;
}

class Burning {
public:
    /// The flame goes on the role's node; ice and the wind keep it off.
    Burning(engine::Node& role, RoleFigure& figure, RoleMotion& motion, RoleLife& life,
            const BasRoleAttr& numbers, BattleField& field, const Ice& ice, const Wind& wind)
        : m_role(role),
          m_figure(figure),
          m_motion(motion),
          m_life(life),
          m_numbers(numbers),
          m_field(field),
          m_ice(ice),
          m_wind(wind) {}

    /// Sets the role on fire if the area reaches its body, or its boat when it has none.
    void start(const engine::Rect& area, int rounds, int damage);
    bool isOn() const { return m_flame; }
    /// Removes the flame; the role keeps its slowed pace.
    void putOut();

private:
    void tick();
    void onRoundFinished();

    engine::Node& m_role;
    RoleFigure& m_figure;
    RoleMotion& m_motion;
    RoleLife& m_life;
    const BasRoleAttr& m_numbers;
    BattleField& m_field;
    const Ice& m_ice;
    const Wind& m_wind;
    BasAnimSprite* m_flame = nullptr;
    int m_roundsLeft = 0;
    int m_damage = 0;
};
