/*
 * Reads numbers from the store, pulls them into their bounds and logs each repair.
 */
#include "core/UserDataMgr.h"

#include <algorithm>

#include "engine/base/Log.h"

int readClamped(const engine::Store& store, const std::string& key, int fallback, int lowest,
                int highest) {
    // The fallback is clamped too, so it should lie within the bounds. With the default bounds a
    // stored -5 becomes 0.
    const int stored = store.getInt(key, fallback);
    const int used = std::clamp(stored, lowest, highest);
    if (used != stored) logRepairedValue(key, stored, used);
    return used;
}

void logRepairedValue(const std::string& key, int stored, int used) {
    engine::logLine("The profile's \"", key, "\" cannot be ", stored, "; using ", used);
}
