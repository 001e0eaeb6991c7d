// Each play of a sound a little different in pitch and level, so that a gun that fires ten times a
// second does not sound like one sample struck again and again. The draws come from a random
// source of the mixer's own, started from a fixed seed: the game's random numbers never move for
// them, and the same run varies the same way.
#pragma once

#include "engine/base/Random.h"

namespace engine {

class Variation {
public:
    static constexpr long kSeed = 0x5EED;
    /// Either way, at most.
    static constexpr float kPitchSemitones = 0.5f;
    static constexpr float kLevelDecibels = 1.5f;

    struct Play {
        /// How much faster and higher than its file, 1 for as it is.
        float rate = 1;
        /// A factor on its level.
        float gain = 1;
    };

    explicit Variation(long seed = kSeed) : m_random(seed) {}

    /// Draws two numbers.
    Play next();

private:
    Random m_random;
};

}  // namespace engine
