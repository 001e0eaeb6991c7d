// The ambush: a role that rises out of a whirlwind where it stands, lingers, and fades away again
// with its share of the treasure unless it is killed first.
#pragma once

#include "engine/action/Action.h"
#include "engine/base/Geometry.h"

class BattleField;
class RoleFigure;
class RoleLife;
class RoleMotion;
class Wind;

namespace engine {
class Node;
}

class AmbushFade {
public:
    /// The node is the role's own, which keeps the time of the fading.
    AmbushFade(engine::Node& role, RoleMotion& motion, RoleFigure& figure, RoleLife& life,
               BattleField& field, Wind& wind)
        : m_role(role),
          m_motion(motion),
          m_figure(figure),
          m_life(life),
          m_field(field),
          m_wind(wind) {}

    void start(engine::Point position);
    /// Stops the fading and shows the role whole, as a death must.
    void end();

private:
    engine::Node& m_role;
    RoleMotion& m_motion;
    RoleFigure& m_figure;
    RoleLife& m_life;
    BattleField& m_field;
    Wind& m_wind;
    engine::ActionId m_fading = engine::ActionId::None;
};
