// What the benchmark plays: a late profile that looks at every large screen and then fights a
// crowded gate in the rain, with two gods and bombs.
#pragma once

#include "drive/Player.h"
#include "drive/TemporaryFolder.h"

namespace bench {

class Tour {
public:
    /// Launches the game.
    Tour(LaunchOptions options, drive::RunKind kind);

    drive::Player& player() { return m_player; }

    // In this order; `browse` may be left out. What goes wrong throws `drive::Failure`.
    void browse();
    void enterGate(int gate);
    /// Until the victory page shows.
    void fight();
    void leaveVictoryPage();

private:
    drive::TemporaryFolder m_folder;
    drive::Player m_player;
};

}  // namespace bench
