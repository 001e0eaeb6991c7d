/*
 * Turns two random draws into factors, with rates from about 0.97 to 1.03, even in semitones.
 */
#include "engine/audio/Variation.h"

#include <cmath>

namespace engine {

Variation::Play Variation::next() {
    // From -1 to 1.
    const float pitch = 2 * m_random.unit() - 1;
    const float level = 2 * m_random.unit() - 1;
    return {std::exp2(pitch * kPitchSemitones / 12), std::pow(10.f, level * kLevelDecibels / 20)};
}

}  // namespace engine
