/*
 * Turns a good percent into a grade, and the grade into a praise key and a stamina bonus.
 */
#include "rewards/Victory.h"

#include <algorithm>

#include "data/GateMgr.h"
#include "engine/base/Strings.h"

Grade Grade::of(int goodPercent) {
    if (goodPercent >= 100) return {.medal = 1, .stars = 3, .maxThewBonus = 10};
    if (goodPercent >= 90) return {.medal = 2, .stars = 2, .maxThewBonus = 5};
    return {.medal = goodPercent >= 70 ? 3 : 4, .stars = 1};
}

std::string Grade::verdictKey(const Victory& victory) const {
    const bool hardest = victory.mode == GameMode::Endless || victory.number > 20;
    const int best = hardest ? 1 : victory.number > 10 ? 2 : 3;
    // Full stars give the best number itself, and each missing star adds one.
    return engine::concat("won", best + Progress::kMaxStars - stars);
}

int Grade::thewBonus(int thew) const {
    if (thew == Wallet::kUnlimitedThew) return 0;
    // Fills up towards the daily amount: 3 short with a limit of 10 gives 3, and at or above it
    // gives 0.
    return std::clamp(Wallet::kDailyThew - thew, 0, maxThewBonus);
}
