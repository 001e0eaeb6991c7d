/*
 * Checks the player's standing against a stored top ten, first as numbers and then as drawn on the
 * ranking page. The tests write scores, name numbers, points and rank straight into standing(),
 * which getRankChange(), topTen() and RankWidget work from. getRankChange() has to run before its
 * results are read, as it refreshes the rivals and stores the new rank besides returning the
 * difference. The page tests set the rank directly instead.
 */
#include <gmock/gmock.h>

#include <set>

#include "rewards/RewardsTest.h"
#include "rewards/ranking/Names.h"
#include "rewards/ranking/RankWidget.h"
#include "rewards/ranking/WorldRanking.h"

using namespace engine;
using namespace ranking;

namespace {

class RankingTest : public RewardsTest {
protected:
    /// From 100000 down to 10000, named 0 to 9, and updated just now.
    static void storeTopTen() {
        std::vector<int> scores;
        for (int score = 100'000; score > 0; score -= 10'000) scores.push_back(score);
        standing().setTop10Point(scores);
        standing().setTop10UserName({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
        standing().setUpdateSec(getCurrSystemTime());
    }
    static void setPoints(int points) {
        // The setter adds to the total, so it is given the difference: going from 100'001 to
        // 100'000 passes -1.
        standing().setUserPoint(points - standing().getUserPoint());
    }

    const Node* findTextStartingWith(std::string_view start) const {
        std::vector<const Node*> open{&scene()};
        while (!open.empty()) {
            const Node* node = open.back();
            open.pop_back();
            // The children of a hidden node are never pushed, so text below it does not count as
            // found.
            if (!node->isVisible()) continue;
            if (node->appearance().text.starts_with(start)) return node;
            for (const Node* child : node->children()) open.push_back(child);
        }
        return nullptr;
    }
};

TEST(PlayerNames, AreAllDifferentAndKeepTheirStoredPositions) {
    const auto names = playerNames();
    // A repeated name would bring the set's size below 251. Stored lists refer to names by
    // position, hence the checks on both ends.
    EXPECT_EQ(std::set(names.begin(), names.end()).size(), 251u);
    EXPECT_EQ(names.front(), "SaltyPickle");
    EXPECT_EQ(names[250], "不湿鞋的猫");
}

TEST_F(RankingTest, MissingOrUnusableListsAreReplacedByAFreshTopTen) {
    for (const auto& scores : {std::vector<int>{}, {500, 400}, {9, 8, 7, 6, 5, 4, 3, 2, 1, 0}}) {
        standing().setTop10Point(scores);
        standing().setTop10UserName(std::vector<int>(scores.size()));
        standing().setUserRank(0);
        // Storing a bad list leaves topTen() empty; the replacement only comes with
        // getRankChange() below, which reports no change from rank 0.
        EXPECT_TRUE(topTen().empty());
        EXPECT_EQ(getRankChange(), 0);
        EXPECT_THAT(standing().getUserRank(),
                    testing::AllOf(testing::Ge(9000), testing::Lt(11'000)));
        const auto entries = topTen();
        ASSERT_EQ(entries.size(), 10u);
        EXPECT_TRUE(std::ranges::is_sorted(entries, std::greater{}, &Entry::score));
        EXPECT_GE(entries.back().score, 100'000);
    }
}

TEST_F(RankingTest, ThePlayersRankFollowsFromThePoints) {
    storeTopTen();
    // A tie goes to the rival, so 100'000 ranks second. Below the tenth score each missing point
    // costs one place: 5000 is 5000 short of 10'000, giving 11 + 5000 = 5011.
    for (const auto& [points, rank] : {std::pair{100'001, 1},
                                       {100'000, 2},
                                       {10'001, 10},
                                       {10'000, 11},
                                       {5000, 5011},
                                       {0, 10'011}}) {
        setPoints(points);
        // The call below overwrites the rank, so each case has to start from 20 again.
        standing().setUserRank(20);
        EXPECT_EQ(getRankChange(), 20 - rank) << points;
        EXPECT_EQ(standing().getUserRank(), rank);
    }
}

TEST_F(RankingTest, RivalsGrowWithTheTimeSinceTheLastUpdate) {
    struct Case {
        // The bound is exclusive, so 1 means no gain at all.
        int minutes, gainBelow;
        bool newcomers, restartsClock;
    };
    for (const Case& c :
         {Case{-500, 1, false, false}, Case{5, 1, false, false}, Case{6, 2000, false, false},
          Case{119, 2000, false, false}, Case{120, 5000, true, false},
          Case{1439, 5000, true, false}, Case{1440, 10'000, true, true}}) {
        SCOPED_TRACE(c.minutes);
        int largestGain = 0;
        bool newcomers = false;
        for (int round = 0; round < 30; ++round) {
            storeTopTen();
            // storeTopTen() has just stamped the current time, so the gap is the same in every
            // round although the shifts add up.
            clock->shiftWallClock(c.minutes * 60);
            getRankChange();
            EXPECT_EQ(standing().getUpdateSec().seconds == getCurrSystemTime().seconds,
                      c.restartsClock);
            ASSERT_EQ(standing().getTop10Point().size(), 10u);
            for (const Entry& entry : topTen()) {
                // The best stored rival ends below 110'000 even after the largest gain, so such a
                // score can only be a newcomer's.
                if (entry.score >= 200'000) {
                    newcomers = true;
                } else {
                    // Name n started at (10 - n) * 10'000: name 3 at 71'500 has gained 1500.
                    largestGain = std::max(largestGain, entry.score - (10 - entry.name) * 10'000);
                }
            }
        }
        EXPECT_LT(largestGain, c.gainBelow);
        EXPECT_GE(largestGain, c.gainBelow * 9 / 10);
        EXPECT_EQ(newcomers, c.newcomers);
    }
}

TEST_F(RankingTest, ThePlayersRowReplacesARivalsOrFollowsTheList) {
    storeTopTen();
    // The first two numbers lie outside the list of names, and the page still has to open and show
    // the others.
    standing().setTop10UserName({9999, -1, 2, 3, 4, 5, 6, 7, 8, 9});
    const std::string seventh(playerNames()[6]);
    const std::string third(playerNames()[2]);
    standing().setUserNick("Sid");
    for (const int rank : {0, 7, 4321}) {
        SCOPED_TRACE(rank);
        standing().setUserRank(rank);
        auto* page = open<RankWidget>();
        EXPECT_EQ(findText(seventh) == nullptr, rank == 7);
        EXPECT_EQ(findText("4321") != nullptr, rank == 4321);
        EXPECT_EQ(findText("Sid") != nullptr, rank > 0);
        EXPECT_TRUE(findText(third));
        page->removeFromParent();
    }
}

// However long the nickname, it stays clear of the score and large enough to read.
TEST_F(RankingTest, ALongNicknameIsCutShortBeforeItGetsTooSmall) {
    storeTopTen();
    standing().setUserRank(4321);
    const std::string rival(playerNames()[2]);
    for (const auto& [nick, cut] : {std::pair{std::string("Captain Sid"), false},
                                    {"Captain " + std::string(300, 'W'), true},
                                    {"Captain 浪花里最会打水漂的海獭船长大人", true}}) {
        SCOPED_TRACE(nick);
        standing().setUserNick(nick);
        auto* page = open<RankWidget>();
        // Searched by its start, because a shortened name no longer matches the whole nickname.
        const Node* name = findTextStartingWith("Captain");
        ASSERT_TRUE(name);
        EXPECT_LT(name->worldBox().right(), findText("Score:")->worldBox().left());
        EXPECT_GE(name->worldBox().size.height, 0.55f * findText(rival)->worldBox().size.height);
        EXPECT_EQ(name->appearance().text != nick, cut);
        page->removeFromParent();
    }
}

// A name stored by anything else than the field still shows as one line that the font draws.
TEST_F(RankingTest, AStoredNicknameShowsOnOneLine) {
    storeTopTen();
    standing().setUserRank(4321);
    const Node* rival = nullptr;
    // Line breaks and tabs each turn into a space, so \r\n leaves two, while the invisible marks
    // vanish.
    for (const auto& [nick, line] : {std::pair{"Sid\nthe\r\nOtter", "Sid the  Otter"},
                                     {"\tSid\U0001F600\x7f!", " Sid !"},
                                     {"\u202eS\u200bi\u2066d\u2069 \u2060!", "Sid !"}}) {
        SCOPED_TRACE(nick);
        standing().setUserNick(nick);
        auto* page = open<RankWidget>();
        rival = findText(std::string(playerNames()[2]));
        const Node* name = findText(line);
        ASSERT_TRUE(name && rival);
        // A second line would make the label about twice as tall as the rival's.
        EXPECT_LT(name->worldBox().size.height, 1.2f * rival->worldBox().size.height);
        page->removeFromParent();
    }
}

}  // namespace
