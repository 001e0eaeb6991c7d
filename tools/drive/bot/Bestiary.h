// What a player knows of the things on the water after reading the enemy book: which picture is
// which kind, where to aim at it, and why it matters.
#pragma once

#include <string_view>

#include "engine/base/Geometry.h"

namespace drive {

enum class Menace {
    /// Takes a share when it arrives.
    Thief,
    /// Loses the gate when it arrives.
    Bomber,
    /// Loses the gate soon after it shows.
    Flyer,
    /// Steals from the left side of the sea.
    Roper,
    /// Has arrived, and goes on eating.
    Eater,
    Boss,
    /// Only makes fog.
    Nuisance,
    /// A bonus box.
    Prize,
};

struct Species {
    Menace menace = Menace::Thief;
    /// From the middle of the picture of one that faces right, with y running down.
    engine::Point aim;
    /// From there to the head, where that is worth hitting.
    float headAbove = 0;
    /// It shows only between its leaps, so it must be remembered meanwhile.
    bool leaps = false;
    bool shrugsOffBlasts = false;
};

/// By the name of an animation or a frame; null for what is no target. Kinds that are fought alike
/// share a species; the body of a kind of the game's table that is not listed here is taken for a
/// plain swimmer's.
const Species* speciesOf(std::string_view name);

}  // namespace drive
