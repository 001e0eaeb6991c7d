// The language strings that head these pages.
#pragma once

namespace title {

inline constexpr int kVictory = 2;
inline constexpr int kAchievements = 3;
inline constexpr int kDailyGift = 12;
inline constexpr int kLuckyWheel = 14;
inline constexpr int kRanking = 26;
inline constexpr int kGunGift = 27;
inline constexpr int kBombGift = 28;
inline constexpr int kHelpGift = 29;

}  // namespace title
