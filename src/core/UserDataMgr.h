// The game's one way to the persisted key/value store.
#pragma once

#include <string>

#include "engine/store/Store.h"

class UserDataMgr {
public:
    static engine::Store* getInstance() { return &engine::store(); }
};

/// Far above anything earned in play, and far enough below the largest int to go on adding.
inline constexpr int kLargestStoredCount = 1'000'000'000;

/// A stored number that has no business outside these bounds; one that is gets a line in the log.
int readClamped(const engine::Store& store, const std::string& key, int fallback = 0,
                int lowest = 0, int highest = kLargestStoredCount);
/// Says that a stored value was of no use and what stands in for it.
void logRepairedValue(const std::string& key, int stored, int used);
