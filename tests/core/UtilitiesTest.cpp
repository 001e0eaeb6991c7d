/*
 * Checks the small helpers that the rest of the game leans on: lists of numbers, mail addresses,
 * time, files, rectangles, circles, settings and the box made of pieces. The tests are independent
 * of each other and mostly compare results at the edges, such as empty input, touching shapes and
 * damaged files.
 */
#include "core/Utilities.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "core/FrameSetting.h"
#include "core/PiecedBox.h"
#include "core/Shapes.h"
#include "core/SysSetting.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;

using UtilitiesTest = EngineTest;

TEST_F(UtilitiesTest, ACommaListCountsOnlyNumbersThatACommaFollows) {
    // An item without a leading number counts as 0, whether it is empty or a letter. Spaces before
    // a number are skipped and letters after it ignored, so "8a" gives 8.
    const std::pair<const char*, std::vector<int>> cases[] = {
        {"3,5,7,", {3, 5, 7}}, {"3,5,7", {3, 5}},  {"", {}},
        {",4,", {0, 4}},       {"x,12,", {0, 12}}, {" -2, 8a,", {-2, 8}}};
    for (const auto& [text, numbers] : cases) {
        EXPECT_EQ(parseIntFromString(text), numbers) << text;
        // toCommaList has to write the closing comma too, or the last number would be lost on the
        // way back.
        EXPECT_EQ(parseIntFromString(toCommaList(numbers)), numbers);
    }
}

TEST_F(UtilitiesTest, AMailAddressHasOneAtSignInside) {
    EXPECT_TRUE(isMailAddress("a@b"));
    for (const char* text : {"", "ab", "@b", "a@", "a@b@c"}) EXPECT_FALSE(isMailAddress(text));
}

TEST_F(UtilitiesTest, TheStopwatchMeasuresFromItsLastCall) {
    // The first call has nothing to measure from and gives 0. Every call restarts the measurement,
    // which is why the log below shows 0 and not 1500.
    EXPECT_EQ(getSepCurrSystemTime(), 0);
    wait(1.5f);
    EXPECT_NEAR(getSepCurrSystemTime(), 1500, 1);
    logCurrSystemTime(4);
    EXPECT_THAT(log, ElementsAre("index=4", "pass time=0"));
}

TEST_F(UtilitiesTest, AnEmptyFileHasASizeButDoesNotCountAsExisting) {
    writeResource("empty", "");
    writeResource("full", "abc");
    EXPECT_EQ(getFileSize("absent"), -1);
    EXPECT_EQ(getFileSize(getAbsoluteResourceRootPath() + "full"), 3);
    EXPECT_TRUE(isFileExist("full"));
    EXPECT_FALSE(isFileExist("empty"));
}

TEST_F(UtilitiesTest, RectanglesMergeAndOverlap) {
    const Rect a{0, 0, 10, 10};
    EXPECT_EQ(getMergeRect(a, {5, -5, 10, 10}), Rect(0, -5, 15, 15));
    EXPECT_EQ(getIntersectRect(a, {5, -5, 10, 10}), Rect(5, 0, 5, 5));
    EXPECT_EQ(getIntersectRect(a, {11, 0, 5, 5}), std::nullopt);

    Node* flipped = make<Node>();
    flipped->setContentSize({10, 10});
    // Mirrored about its origin, the node covers x from -20 to 0. The result must still have its
    // corner at the lower left and a positive width.
    flipped->setScale(-2, 1);
    EXPECT_EQ(getWorldRect(*flipped), Rect(-20, 0, 20, 10));
}

TEST_F(UtilitiesTest, TheFastCircleTestAlsoTakesTheCornersOfTheLargerCircle) {
    // The centres are about 14.1 apart, more than the 11 of both radii together, yet this counts
    // as a hit. At (11, 1) the distance is only about 11.05 and it does not.
    EXPECT_TRUE(isCircleConflictFast({0, 0}, {10, 10}, 10, 1));
    EXPECT_TRUE(isCircleConflictFast({0, 0}, {11, 0}, 10, 1));
    EXPECT_FALSE(isCircleConflictFast({0, 0}, {11, 1}, 10, 1));
    EXPECT_EQ(isCircleConflict({0, 0}, {3, 4}, 6), 5);
    // Returns the distance when there is a conflict. At exactly the limit there is none: 5 is
    // within 6 but not within 5.
    EXPECT_EQ(isCircleConflict({0, 0}, {3, 4}, 5), std::nullopt);
}

TEST_F(UtilitiesTest, SettingsKeepTheFirstValueOfAKeyAndConvertOnReading) {
    FrameSetting setting;
    setting.loadFromXmlMemory(
        "<s><text>x</text><n2>7px</n2><n2>8</n2><n1>x</n1><empty/>"
        "<off>FALSE</off><odd>True</odd></s>");
    // The key already has a value from the file, so this one is ignored and n2 stays 7.
    setting.addValue("n2", 9);
    setting.addValue("third", 1.0f / 3);

    EXPECT_THAT(setting.getKeysBeginWith(""), ElementsAre("n1", "n2", "odd", "off", "third"));
    // In the order of the keys, not of the file: n1 holds no number and reads as 0, n2 reads as 7
    // from "7px".
    EXPECT_THAT(setting.getIntsBeginWith("n"), ElementsAre(0, 7));
    EXPECT_EQ(setting.getValue("third"), "0.333333");
    EXPECT_EQ(setting.getValue("empty", 5), 5);
    EXPECT_FALSE(setting.getValue("off", true));
    EXPECT_FALSE(setting.getValue("odd", false));
}

TEST_F(UtilitiesTest, AMissingFileIsSilentAndADamagedOneSaysWhere) {
    SysSetting setting;
    setting.loadFromXmlFile("absent.xml");
    EXPECT_THAT(log, ElementsAre());

    // The maximum of 9 is complete before the cut, but a damaged file is not used in part, so the
    // value stays at 3.
    writeResource("cut.xml", "<s><maxmap>9</maxmap>\n<minmap>2</mi");
    setting.loadFromXmlFile("cut.xml");
    EXPECT_TRUE(logged("cut.xml is damaged at line 2"));
    EXPECT_TRUE(logged("BasXmlSetting::loadDoc null error"));
    EXPECT_EQ(setting.getMapInfo().maximum, 3);
}

// Pieces that overlap would show their seams while the box fades, as a grid of paler stripes. Each
// piece along the top ends where the next begins, also on a side that damage made absurdly long,
// which must not take a piece for every step of it; so does the middle between the sides.
TEST_F(UtilitiesTest, APiecedBoxLaysItsPiecesEndToEndWithoutOverlapAtAnySize) {
    const PiecedBox::Family family{
        .stem = "box", .corner = 10, .edge = 12, .middle = engine::color::kWhite};
    for (const float width : {140.0f, 1e6f, 2147483647.0f}) {
        const PiecedBox& box = *make<PiecedBox>(family, Size{width, 50});
        // Four corners, four edges and a middle at most, however wide the box: the edges are
        // stretched, not repeated.
        ASSERT_LE(box.children().size(), 9u) << width;
        // The left and right ends of the pieces along the top, from left to right: the corners
        // keep their size, the edge between them is stretched.
        std::vector<std::pair<float, float>> top;
        for (const Node* piece : box.children()) {
            // The top row starts one corner below the upper side: 50 - 10 = 40.
            if (piece->position().y != 40) continue;
            const float length =
                piece->scaleX() == 1 ? family.corner : family.edge * piece->scaleX();
            // An unscaled piece is taken for a corner. At a width of 140 the edge has to fill 140
            // - 2 × 10 = 120, so its 12 are scaled by 10.
            top.emplace_back(piece->position().x, piece->position().x + length);
        }
        std::ranges::sort(top);
        ASSERT_EQ(top.size(), 3u) << width;
        EXPECT_EQ(top[0].first, 0);
        EXPECT_FLOAT_EQ(top[0].second, top[1].first);
        EXPECT_FLOAT_EQ(top[1].second, top[2].first);
        EXPECT_FLOAT_EQ(top[2].second, width);
    }
    // The middle is the first child and fills what the corners leave: 140 - 20 by 50 - 20.
    const Node* middle = make<PiecedBox>(family, Size{140, 50})->children().front();
    EXPECT_EQ(middle->position(), Point(10, 10));
    EXPECT_EQ(middle->contentSize(), Size(120, 30));
}
