// How a role dies: its cry, the head that flies off, the fall behind the water line and the
// sinking that ends it. The common deaths are here, and the kinds build their own from the pieces.
// A death keeps no state: the role has stopped everything else when one begins.
#pragma once

#include "engine/action/Action.h"
#include "engine/base/Color.h"

class BasAnimSprite;
class BattleField;
class RoleFigure;
class RoleLife;
class RoleMotion;
class WaterLine;

namespace engine {
class Node;
}

class Deaths {
public:
    /// The falls run on the role's node, which sinks behind the water line.
    Deaths(engine::Node& role, RoleMotion& motion, RoleFigure& figure, RoleLife& life,
           BattleField& field, WaterLine& waterLine)
        : m_role(role),
          m_motion(motion),
          m_figure(figure),
          m_life(life),
          m_field(field),
          m_waterLine(waterLine) {}

    /// The common deaths: shot, sunk with its boat, blown up.
    void forHp();
    void forBoat();
    void forBomb();

    void playDeathCry();
    /// Plays the fall from where the role is, behind the water line, and then sinks.
    void keelOver(engine::Action fall);
    /// The death of a plain swimmer.
    void slump();
    /// The turn of a role that a bomb has killed: first it stands there for a second.
    engine::Action topple() const;
    void throwHead();
    void throwBombHead();
    static void changeBlack(BasAnimSprite* part, engine::Color color);

    /// After the fall: down below the line, then out of the battle.
    void sink();
    /// Once it is under: the splash fades, and the role leaves.
    void vanish();

private:
    void flingHead(float seconds, int reach, int height, int spin);

    engine::Node& m_role;
    RoleMotion& m_motion;
    RoleFigure& m_figure;
    RoleLife& m_life;
    BattleField& m_field;
    WaterLine& m_waterLine;
};
