/*
 * Restarts a gate's waves and adds up their enemies and gold.
 */
#include "data/GateInfo.h"

#include <algorithm>
#include <ranges>

void GateInfo::resume() {
    for (NpcGenInfo& wave : waves) wave.resume();
    // Summed after the waves have restarted, since it is built from their totals.
    total = getSumNpcNum();
}

void GateInfo::resumeWithRate(float rate) {
    for (NpcGenInfo& wave : waves) wave.resumeWithRate(rate);
    total = getSumNpcNum();
}

int GateInfo::getLeftNpcNum() const {
    if (waves.empty()) return 0;
    // An empty list has to return earlier, or the upper bound would be -1. With wave totals 10, 12
    // and 8, wave 1 running and 4 left in it, the result is 4 + 8 = 12.
    const int running = std::clamp<int>(currentWave, 0, waves.size() - 1);
    int left = waves[running].left;
    for (const NpcGenInfo& wave : waves | std::views::drop(running + 1)) left += wave.total;
    return left;
}

int GateInfo::getSumNpcNum() const {
    int sum = 0;
    for (const NpcGenInfo& wave : waves) sum += wave.total;
    return sum;
}

int GateInfo::getSumGiveGold(const NpcDataMap& records) const {
    int gold = 0;
    for (const NpcGenInfo& wave : waves) {
        for (const auto& [kind, count] : wave.pool) {
            // Kinds without a record add no gold.
            if (const NpcData* record = findNpcData(records, kind)) gold += count * record->give;
        }
    }
    return gold;
}
