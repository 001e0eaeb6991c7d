// The dice that the enemies' behaviour is thrown with. Each call draws one random number.
#pragma once

#include "engine/base/Random.h"

/// True so many times in a hundred.
inline bool chance(int percent) {
    return engine::randomBelow(100) >= 100 - percent;
}

/// One of the `count` whole numbers from `first` up: `first` and a random number below `count`.
inline int firstPlusRandomBelow(int first, int count) {
    return first + engine::randomBelow(count);
}

/// From `low` up to, but not reaching, `high`.
inline float randomBetween(float low, float high) {
    return low + (high - low) * engine::randomUnit();
}

/// 1 or -1, about evenly.
inline int randomSign() {
    return chance(49) ? 1 : -1;
}
