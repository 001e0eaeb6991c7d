// The pumpkin hunt: a role that fades in where it stands, then roams until a pumpkin is near
// enough, closes in half way, and pounces while it stays in reach.
#pragma once

#include "engine/action/Action.h"
#include "engine/base/Geometry.h"

class BattleField;
class RoleLife;
class RoleMotion;

namespace engine {
class Node;
}

class PumpkinHunt {
public:
    /// The hunt runs on the role's node.
    PumpkinHunt(engine::Node& role, RoleMotion& motion, RoleLife& life, BattleField& field)
        : m_role(role), m_motion(motion), m_life(life), m_field(field) {}

    void start();
    /// Stops the fading in and shows the role whole, as a death must.
    void end();

private:
    void onPumpReadyFinished();
    void onPumpMoveFinished();
    void travelTo(engine::Point target, float secondsPerUnit, void (PumpkinHunt::*next)());

    engine::Node& m_role;
    RoleMotion& m_motion;
    RoleLife& m_life;
    BattleField& m_field;
    engine::ActionId m_fadingIn = engine::ActionId::None;
};
