// What was won, and what a round's good percent earns: stars, a medal, praise and stamina.
#pragma once

#include <string>

#include "data/GameCoreStatus.h"

struct Victory {
    GameMode mode = GameMode::Story;
    /// The gate, or the endless stage counted from 1.
    int number = 1;
};

struct Grade {
    static Grade of(int goodPercent);

    /// The theme key of the praise, which grows with the stars and with the gate.
    std::string verdictKey(const Victory& victory) const;
    /// What a player with this much stamina is given.
    int thewBonus(int thew) const;

    /// 1 is the best of four.
    int medal = 0;
    int stars = 0;
    int maxThewBonus = 0;
};
