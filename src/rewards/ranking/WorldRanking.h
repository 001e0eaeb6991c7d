// The world ranking. There is no server: the ten best players are simulated in the profile, and
// their scores grow with the time that passes between visits.
#pragma once

#include <vector>

namespace ranking {

struct Entry {
    int score = 0;
    /// A position in `playerNames`.
    int name = 0;

    bool operator==(const Entry&) const = default;
};

/// Best first. Empty before the first update, and when what is stored is unusable.
std::vector<Entry> topTen();

/// Moves the simulation on and stores the player's new rank. Returns the places gained, which is 0
/// for the first rank ever.
int getRankChange();

}  // namespace ranking
