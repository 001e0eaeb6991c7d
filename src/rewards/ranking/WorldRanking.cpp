/*
 * Keeps the simulated players going in the profile and works out where the player stands among
 * them. `getRankChange` reads the stored list through `topTen`, fills and grows it, stores it
 * again, and then ranks the player's points against the result. Scores and names are stored as two
 * lists matched by index, so both must be written together and in the same order.
 */
#include "rewards/ranking/WorldRanking.h"

#include <algorithm>

#include "data/GateMgr.h"
#include "engine/base/Random.h"
#include "rewards/ranking/Names.h"

using namespace engine;

namespace ranking {
namespace {

constexpr int kFirstScores = 100'000;
constexpr int kNewcomerScores = 200'000;
constexpr int kScoreSpread = 200'000;
constexpr int kNewcomerTries = 3;
/// How many players seem to stand between no points and the top ten.
constexpr double kCrowd = 10'000;

/// What happens once this many minutes have passed since the stored update time.
struct Growth {
    int minutes;
    int gainBelow;
    int newcomerPercent = 0;
    bool restartsClock = false;
};

// Longest wait first, since only the first entry that fits is applied: after 1500 minutes that is
// the 1440 one alone. The shorter two leave the clock running, so one of them applies on each
// update until 1440 minutes have passed.
constexpr Growth kGrowths[] = {{1440, 10'000, 59, true}, {120, 5000, 49}, {6, 2000}};
constexpr int kGainPercent = 49;

bool chance(int percent) {
    return randomBelow(100) >= 100 - percent;
}

Entry drawEntry(int leastScore) {
    const int score = leastScore + randomBelow(kScoreSpread);
    return {score, randomBelow(static_cast<int>(playerNames().size()))};
}

void sortBestFirst(std::vector<Entry>& entries) {
    std::ranges::stable_sort(entries, std::greater{}, &Entry::score);
}

void grow(std::vector<Entry>& entries, const Growth& growth) {
    for (Entry& entry : entries) {
        if (!chance(kGainPercent)) continue;
        const int headroom = std::numeric_limits<int>::max() - entry.score;
        entry.score += std::min(randomBelow(growth.gainBelow), headroom);
    }
    for (int i = 0; growth.newcomerPercent > 0 && i < kNewcomerTries; ++i) {
        if (chance(growth.newcomerPercent)) entries.push_back(drawEntry(kNewcomerScores));
    }
    sortBestFirst(entries);
    // Newcomers may have made the list longer, and the lowest scores drop out here. The list must
    // come in full, or this would add blank entries.
    entries.resize(Standing::kRankingSize);
}

void store(const std::vector<Entry>& entries) {
    std::vector<int> scores;
    std::vector<int> names;
    for (const Entry& entry : entries) {
        scores.push_back(entry.score);
        names.push_back(entry.name);
    }
    standing().setTop10Point(scores);
    standing().setTop10UserName(names);
}

void handleWorldRankInc(std::vector<Entry>& entries) {
    while (entries.size() < Standing::kRankingSize) entries.push_back(drawEntry(kFirstScores));
    sortBestFirst(entries);

    const SystemTime now = getCurrSystemTime();
    // Zero stands for no stored time. The clock then starts now, so nothing grows on this update.
    if (standing().getUpdateSec().seconds == 0) standing().setUpdateSec(now);
    const auto minutes = (now.seconds - standing().getUpdateSec().seconds) / 60;
    for (const Growth& growth : kGrowths) {
        if (minutes < growth.minutes) continue;
        grow(entries, growth);
        if (growth.restartsClock) standing().setUpdateSec(now);
        break;
    }
    store(entries);
}

int rankAmong(const std::vector<Entry>& entries, int points, int oldRank) {
    // An equal score counts as ahead: with three players above and one level, the player is fifth.
    const auto ahead = std::ranges::count_if(entries, [=](Entry e) { return e.score >= points; });
    if (ahead < Standing::kRankingSize) return static_cast<int>(ahead) + 1;
    if (oldRank < 1) return 9000 + randomBelow(2000);
    // With 200,000 points in last place, 150,000 are a quarter behind: 2500 + 11 gives rank 2511.
    const double behind = 1 - static_cast<double>(points) / entries.back().score;
    return static_cast<int>(behind * kCrowd + (Standing::kRankingSize + 1));
}

}  // namespace

std::vector<Entry> topTen() {
    const std::vector<int>& scores = standing().getTop10Point();
    const std::vector<int>& names = standing().getTop10UserName();
    if (std::min(scores.size(), names.size()) < Standing::kRankingSize) return {};
    std::vector<Entry> entries;
    for (int i = 0; i < Standing::kRankingSize; ++i) {
        // One score below 1 voids the whole list, which also keeps the divisor in `rankAmong`
        // above zero.
        if (scores[i] < 1) return {};
        entries.push_back({scores[i], names[i]});
    }
    return entries;
}

int getRankChange() {
    std::vector<Entry> entries = topTen();
    handleWorldRankInc(entries);
    const int oldRank = standing().getUserRank();
    const int newRank = rankAmong(entries, standing().getUserPoint(), oldRank);
    standing().setUserRank(newRank);
    // Moving from rank 50 to 42 gives 8; a drop gives a negative number.
    return oldRank == 0 ? 0 : oldRank - newRank;
}

}  // namespace ranking
