// Levels in the mix are set in decibels, as the ear hears them, and applied as factors on the
// samples; this is the one conversion that every stage of the mixer shares.
#pragma once

#include <cmath>

namespace engine {

/// The factor on a sample's amplitude that raises it by so many decibels (lowers, when negative).
inline float gainOf(double decibels) {
    return float(std::pow(10.0, decibels / 20));
}

}  // namespace engine
