// A role at the treasure: it swerves in, and either takes its share in three stages (hidden while
// it grabs, then shown with its loot, turning back and rowing off) or, in the game where the line
// is held, slips past and goes. A death stops the role's actions, and with them the stage under
// way.
#pragma once

#include "engine/action/Action.h"

class BasMultiAnimRole;

class Theft {
public:
    explicit Theft(BasMultiAnimRole& role) : m_role(role) {}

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

    BasMultiAnimRole& m_role;
};
