// A role at the treasure: it swerves in, and either takes its share in three stages (hidden while
// it grabs, then shown with its loot, turning back and rowing off) or, in the game where the line
// is held, slips past and goes. A death stops the role's actions, and with them the stage under
// way.
#pragma once

#include "engine/action/Action.h"

class BattleField;
class Lunges;
class RoleFigure;
class RoleLife;
class RoleMotion;

namespace engine {
class Node;
}

class Theft {
public:
    /// The stages run on the role's node; a lunge under way ends at the line.
    Theft(engine::Node& role, RoleMotion& motion, RoleFigure& figure, RoleLife& life,
          BattleField& field, Lunges& lunges)
        : m_role(role),
          m_motion(motion),
          m_figure(figure),
          m_life(life),
          m_field(field),
          m_lunges(lunges) {}

    void steal();
    void slipPast();
    /// Stands at the treasure, loot taken, until it is sent on.
    void stopForTreasure();
    /// The first move at the line, towards the middle of the water.
    engine::Action swerveToTreasure();
    /// Takes its share as it shrinks past the line, then goes.
    void onKillTypeStage1Finished();

private:
    void onStealStage1Finished();
    void onStealStage2Finished();
    void onStealStage3Finished();

    engine::Node& m_role;
    RoleMotion& m_motion;
    RoleFigure& m_figure;
    RoleLife& m_life;
    BattleField& m_field;
    Lunges& m_lunges;
};
