/*
 * Deals out a wave's enemies from a working copy of its pool, so the pool itself stays whole for
 * the next restart. One of the `resume` methods must run first, since `left` starts at 0.
 */
#include "data/NpcGenInfo.h"

#include "engine/base/Random.h"

using namespace engine;

namespace {

constexpr int kLargestKindShift = 3;

}  // namespace

void NpcGenInfo::resume() {
    restartWith(pool);
}

void NpcGenInfo::resumeWithRate(float rate) {
    std::vector<GenDef> varied;
    for (const auto& [kind, count] : pool) {
        const int shift = randomBelow(2 * kLargestKindShift + 1) - kLargestKindShift;
        // The cast rounds down: 5 enemies at rate 1.5 become 7.
        varied.push_back({NpcKind{static_cast<int>(kind) + shift}, static_cast<int>(count * rate)});
    }
    restartWith(std::move(varied));
}

void NpcGenInfo::restartWith(std::vector<GenDef> workingPool) {
    m_workingPool = std::move(workingPool);
    total = 0;
    for (const GenDef& entry : m_workingPool) total += entry.count;
    left = total;
}

NpcKind NpcGenInfo::getNextNpc() {
    if (left < 1) return NpcKind::None;
    const int spawned = total - left--;
    // These kinds use up the total but not the pool: with a total of 5 and 2 special kinds, only 3
    // are drawn below.
    if (spawned < std::ssize(spec)) return spec[spawned];
    while (!m_workingPool.empty()) {
        // Entries are picked with equal chance, whatever their counts. A used-up entry is removed
        // when it is drawn, and the draw repeated.
        const auto entry = m_workingPool.begin() + randomBelow(std::ssize(m_workingPool));
        if (entry->count > 0) {
            --entry->count;
            return entry->kind;
        }
        m_workingPool.erase(entry);
    }
    return NpcKind::None;
}
