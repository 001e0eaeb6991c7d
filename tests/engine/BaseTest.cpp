/*
 * Checks random numbers, text conversion and dates by plain calls, with no engine fixture.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"

using namespace engine;

namespace {

TEST(RandomTest, MatchesThePlatformsGenerator) {
    // Both generators get the same seed and are drawn from in turn, so one extra draw on either
    // side would break the match.
    Random random(1772366400);
    srand48(1772366400);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(random.next(), lrand48());
    EXPECT_EQ(random.below(0), 0);
}

TEST(StringsTest, NumbersAreReadLenientlyOrStrictly) {
    EXPECT_EQ(leadingInt(" +12px"), 12);
    EXPECT_EQ(leadingInt("x"), 0);
    // A number out of range is clamped.
    EXPECT_EQ(leadingInt("-99999999999"), INT_MIN);
    EXPECT_EQ(leadingFloat("nan"), 0);
    EXPECT_EQ(parseInt("12px"), std::nullopt);
    EXPECT_EQ(parseFloat(formatFloat(0.1f)), 0.1f);
}

TEST(StringsTest, Utf8RoundTripsAndBadBytesAreReplaced) {
    const std::string text = "aé昵😀";
    EXPECT_EQ(decodeUtf8(text), U"aé昵😀");
    EXPECT_EQ(encodeUtf8(decodeUtf8(text)), text);
    // The sequence cut short by z becomes one replacement character and z survives; the overlong
    // pair also becomes one.
    EXPECT_EQ(decodeUtf8("\xE6\x98z\xC0\x80"), U"\uFFFDz\uFFFD");
}

TEST(ClockTest, DatesCrossMonthsAndYears) {
    EXPECT_EQ((Date{2027, 1, 1}.plusDays(-1)), (Date{2026, 12, 31}));
    EXPECT_EQ((Date{2028, 2, 28}.plusDays(1)), (Date{2028, 2, 29}));
}

}  // namespace
