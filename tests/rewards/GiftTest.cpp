#include <algorithm>
#include <map>

#include "engine/base/Strings.h"
#include "engine/drawing/SpriteFrameCache.h"
#include "engine/scene/ShownNodes.h"
#include "rewards/AchieveWidget.h"
#include "rewards/AwardWidget.h"
#include "rewards/DailyGift.h"
#include "rewards/NewSendWidget.h"
#include "rewards/RewardsTest.h"
#include "support/Ink.h"

using namespace engine;

namespace {

class GiftTest : public RewardsTest {
protected:
    static int belongings() {
        int sum = wallet().getCurrGold() + wallet().getCurrCoin() + wallet().getCurrThew();
        for (WeaponRange items : {weapon::kBombs, weapon::kHelpItems}) {
            for (WeaponId id : items.ids()) sum += arsenal().getStock(id);
        }
        return sum;
    }
};

TEST_F(GiftTest, AStarterGiftPaysOnceHoweverOftenItsButtonIsTapped) {
    struct Case {
        StarterGift gift;
        WeaponId first, second;
        int stock;
    };
    using namespace weapon;
    for (const Case& c : {Case{StarterGift::Guns, kOldBarnacle, kTrustyFlint, 0},
                          Case{StarterGift::Bombs, kCocoBoom, kTikiInferno, 5},
                          Case{StarterGift::HelpItems, kPelicanPost, kFirePhoenix, 2}}) {
        const int gold = wallet().getCurrGold();
        const int diamonds = wallet().getCurrCoin();
        const int stock = arsenal().getStock(c.second);
        int closed = 0;
        open<NewSendWidget>(c.gift)->setCloseListener({root, [&] { ++closed; }});
        tapOn("okbutton");
        tapOn("okbutton");
        wait(1);
        EXPECT_EQ(closed, 1);
        EXPECT_EQ(wallet().getCurrGold(), gold + 100'000);
        EXPECT_EQ(wallet().getCurrCoin(), diamonds + 50);
        EXPECT_TRUE(arsenal().isWeaponUnlock(c.first) && arsenal().isWeaponUnlock(c.second));
        EXPECT_EQ(arsenal().getStock(c.second), stock + c.stock);
    }
}

TEST_F(GiftTest, TheStreakDecidesHowManyBoxesPayAndTheLastClosesTheDialog) {
    for (const auto& [day, boxes] :
         {std::pair{0, 0}, {1, 1}, {2, 1}, {3, 2}, {5, 2}, {6, 3}, {7, 3}}) {
        SCOPED_TRACE(day);
        const Weak dialog = open<AwardWidget>(day);
        for (int box = 0; box < std::max(boxes, 1); ++box) {
            const int before = belongings();
            tapOn("giftbox1.png");
            ASSERT_EQ(findText(concat("+", belongings() - before)) != nullptr, boxes > 0);
            EXPECT_EQ(belongings() > before, boxes > 0);
        }
        EXPECT_TRUE(findText("0"));
        wait(3.5f);
        EXPECT_EQ(dialog == nullptr, boxes > 0);
        if (dialog) dialog->removeFromParent();
    }
}

TEST_F(GiftTest, TheDayIsCountedAtTheFirstTapAndNotBefore) {
    open<AwardWidget>(1);
    tapOn("okbutton");
    wait(1);
    EXPECT_EQ(logins().getCurrDay(), 1);

    open<AwardWidget>(1);
    tapOn("giftbox1.png");
    EXPECT_EQ(logins().getCurrDay(), 0);
}

// The tapped box stands opened in its own place, behind the prize, and every other box stays; the
// prize's plate keeps clear of every closed box but the one below the point where the show is held.
TEST_F(GiftTest, TheTappedBoxOpensInItsPlaceAndThePrizeCoversOnlyTheBoxBelowIt) {
    open<AwardWidget>(6);
    const auto boxes = [] {
        std::vector<Rect> found;
        for (const ShownNode& node : shownNodes()) {
            if (node.appearance.picture == "giftbox1.png") found.push_back(node.box);
        }
        return found;
    };
    const std::vector<Rect> closed = boxes();
    ASSERT_EQ(closed.size(), 6u);
    tapOn("giftbox1.png");
    wait(0.5f);
    // Only the tapped box has opened; the one under the prize stands whole.
    const std::vector<Rect> left = boxes();
    ASSERT_EQ(left.size(), 5u);

    const std::vector<ShownNode> shown = shownNodes();
    const auto find = [&](std::string_view picture) {
        return std::ranges::find_if(
            shown, [&](const ShownNode& node) { return node.appearance.picture == picture; });
    };
    const auto opened = find("giftopen.png");
    const auto plate = find("prizeplate.png");
    ASSERT_NE(opened, shown.end());
    ASSERT_NE(plate, shown.end());
    EXPECT_LT(opened, plate);
    const auto tapped = std::ranges::find_if(
        closed, [&](const Rect& box) { return opened->box.contains(box.center()); });
    ASSERT_NE(tapped, closed.end());
    EXPECT_TRUE(std::ranges::none_of(left, [&](const Rect& box) { return box == *tapped; }));
    int covered = 0;
    for (const Rect& box : left) {
        EXPECT_FALSE(opened->box.contains(box.center()));
        if (plate->box.intersects(box)) {
            ++covered;
            EXPECT_LT(box.center().y, plate->box.center().y);
        }
    }
    EXPECT_LE(covered, 1);
}

// The prize flies up out of the box that was opened to the show between the rows, and leaves a
// trail of sparks from that box to the plate while it stands there. The closed box under the show
// stays as it was. The opened box's flung lid lies whole inside its picture.
TEST_F(GiftTest, ThePrizeComesOutOfTheOpenedBoxAndNotTheOneUnderTheShow) {
    const SpriteFramePtr opened = spriteFrames().find("giftopen.png");
    ASSERT_TRUE(opened);
    EXPECT_GT(opened->place.left(), 0);
    EXPECT_LT(opened->place.right(), opened->size.width);

    open<AwardWidget>(6);
    // The boxes' faces by rows from the bottom, each from the left.
    std::vector<const Node*> faces;
    for (const ShownNode& node : shownNodes()) {
        if (node.appearance.picture == "giftbox1.png") faces.push_back(node.node);
    }
    ASSERT_EQ(faces.size(), 6u);
    std::ranges::sort(faces, {}, [](const Node* face) {
        const Point centre = face->worldBox().center();
        return std::pair{centre.y, centre.x};
    });
    const Node* covered = faces[1];
    const Node* first = faces[3];
    const Point tapped = first->worldBox().center();
    UiTest::tapOn(first);

    const Node* plate = findPicture("prizeplate.png");
    ASSERT_TRUE(plate && !plate->children().empty());
    const std::string icon{plate->children().front()->appearance().picture};
    const auto boxesOf = [&](std::string_view picture) {
        std::vector<Rect> found;
        for (const ShownNode& node : shownNodes()) {
            if (node.appearance.picture == picture) found.push_back(node.box);
        }
        return found;
    };
    EXPECT_TRUE(
        std::ranges::any_of(boxesOf(icon), [&](const Rect& box) { return box.contains(tapped); }));
    wait(0.5f);
    EXPECT_EQ(boxesOf(icon).size(), 1u);
    EXPECT_EQ(covered->opacity(), 255);

    // The sparks run on the line from the opened box to the plate, from the one to the other.
    const Point target = plate->worldBox().center();
    const Point way = target - tapped;
    const std::vector<Rect> sparks = boxesOf("gifttrail.png");
    ASSERT_GE(sparks.size(), 3u);
    float nearest = 1;
    float farthest = 0;
    for (const Rect& spark : sparks) {
        const Point at = spark.center() - tapped;
        EXPECT_LT(std::abs(cross(way, at)) / way.length(), 30);
        const float along = dot(way, at) / dot(way, way);
        nearest = std::min(nearest, along);
        farthest = std::max(farthest, along);
    }
    EXPECT_LT(nearest, 0.25f);
    EXPECT_GT(farthest, 0.7f);
    wait(3);
    EXPECT_TRUE(boxesOf("gifttrail.png").empty());
}

// While a prize is shown, the closed boxes lie dim under a veil, and the opened box and the prize's
// plate stand bright above it; the veil goes with the show.
TEST_F(GiftTest, AShownPrizeVeilsTheClosedBoxesAndNotTheOpenedOne) {
    open<AwardWidget>(6);
    tapOn("giftbox1.png");
    wait(0.5f);
    const std::vector<ShownNode> shown = shownNodes();
    const auto veil = std::ranges::find_if(
        shown, [](const ShownNode& node) { return node.appearance.picture == "giftveil.png"; });
    ASSERT_NE(veil, shown.end());
    int closed = 0;
    for (auto node = shown.begin(); node != shown.end(); ++node) {
        const std::string_view picture = node->appearance.picture;
        if (picture == "giftbox1.png") {
            ++closed;
            EXPECT_LT(node, veil);
            EXPECT_TRUE(veil->box.contains(node->box.center()));
        } else if (picture == "giftopen.png" || picture == "prizeplate.png") {
            EXPECT_GT(node, veil) << picture;
        }
    }
    EXPECT_EQ(closed, 5);
    wait(3);
    EXPECT_FALSE(findPicture("giftveil.png"));
}

// Once no pick is left, whether from the start or after the last one, the closed boxes stand in
// shadow; while picks are left they look as tappable as ever.
TEST_F(GiftTest, TheClosedBoxesLookSpentOnceNoPickIsLeft) {
    for (const auto& [day, taps, spent] :
         {std::tuple{0, 0, true}, {1, 0, false}, {1, 1, true}, {3, 1, false}, {3, 2, true}}) {
        SCOPED_TRACE(concat("day ", day, ", ", taps, " taps"));
        const Weak dialog = open<AwardWidget>(day);
        for (int tap = 0; tap < taps; ++tap) {
            tapOn("giftbox1.png");
            wait(0.5f);
        }
        int closed = 0;
        for (const ShownNode& node : shownNodes()) {
            if (node.appearance.picture != "giftbox1.png") continue;
            ++closed;
            EXPECT_EQ(node.node->color() != color::kWhite, spent);
        }
        EXPECT_EQ(closed, 6 - taps);
        dialog->removeFromParent();
    }
}

// The amount that rises under the prize stays on the plate's face, inside its gold rim, however
// long it is.
TEST_F(GiftTest, ThePrizesAmountStaysOnThePlatesFace) {
    for (const int day : {1, 6, 7}) {
        const Weak dialog = open<AwardWidget>(day);
        const int before = belongings();
        tapOn("giftbox1.png");
        const Node* amount = findText(concat("+", belongings() - before));
        const Node* plate = findPicture("prizeplate.png");
        ASSERT_TRUE(amount && plate);
        for (int step = 0; step < 4; ++step) {
            wait(0.45f);
            SCOPED_TRACE(concat("day ", day, " at ", step));
            const Rect plateBox = plate->worldBox();
            const float face = plateBox.size.height / 2 * 0.86f;
            const Rect box = amount->worldBox();
            for (const Point corner : box.corners()) {
                EXPECT_LE(distance(corner, plateBox.center()), face)
                    << corner.x << ", " << corner.y;
            }
        }
        dialog->removeFromParent();
    }
}

TEST_F(GiftTest, DailyGiftsGrowWithTheStreak) {
    // The least and the most of each thing that the day gave.
    using Ranges = std::map<std::string, std::pair<int, int>>;
    const auto rangesOn = [](int day) {
        Ranges ranges;
        for (int i = 0; i < 2000; ++i) {
            const DailyGift gift = DailyGift::draw(day);
            const std::string what = gift.item == weapon::kNone           ? gift.icon()
                                     : weapon::kBombs.contains(gift.item) ? "bombs"
                                                                          : "help";
            auto& [least, most] = ranges.try_emplace(what, gift.amount, 0).first->second;
            least = std::min(least, gift.amount);
            most = std::max(most, gift.amount);
        }
        return ranges;
    };
    const Ranges middle{{"goldicon.png", {4000, 5900}}, {"coin.png", {3, 6}}, {"bombs", {4, 7}}};
    EXPECT_EQ(
        rangesOn(3),
        (Ranges{{"goldicon.png", {2000, 3900}}, {"coin.png", {2, 4}}, {"thewicon.png", {30, 49}}}));
    EXPECT_EQ(rangesOn(4), middle);
    EXPECT_EQ(rangesOn(6), middle);
    EXPECT_EQ(rangesOn(7), (Ranges{{"coin.png", {4, 8}}, {"bombs", {4, 7}}, {"help", {2, 3}}}));
}

TEST_F(GiftTest, EachAchievementPaysOncePerOpeningAndLowersItsCounter) {
    struct Case {
        int counter, count, gold, diamonds, left;
    };
    for (const Case& c :
         {Case{16, 0, 0, 0, 0}, Case{16, 1, 50, 0, 1}, Case{1, 50, 0, 2, 50},
          Case{2, 150, 5000, 0, 0}, Case{3, 100, 2000, 0, 0}, Case{4, 500, 4000, 0, 0},
          Case{16, 2000, 1550, 0, 1223}, Case{6, 2500, 3000, 0, 0}, Case{7, 500, 0, 10, 0},
          Case{8, 50, 8000, 0, 0}, Case{9, 50, 0, 15, 0}, Case{10, 50, 6000, 0, 0},
          Case{11, 50, 0, 20, 0}, Case{12, 500, 5000, 0, 0}, Case{13, 50, 5000, 0, 0},
          Case{14, 500, 0, 15, 0}, Case{15, 2500, 10'000, 0, 0}, Case{16, 100'000, 1550, 20, 0}}) {
        SCOPED_TRACE(concat("counter ", c.counter, " at ", c.count));
        int& counter = record().counter(GameResultRecord::Counter{c.counter});
        counter = c.count;
        const int gold = wallet().getCurrGold();
        setDiamonds(0);
        auto* list = open<AchieveWidget>();
        for (const float scrolled : {0.0f, 0.5f, 1.0f}) {
            list->adjustCurrScrollRate(scrolled);
            wait(0.5f);
            // Twice on every row, where a button may be.
            for (int y = 450; y > 50; y -= 15) tap({665, y});
        }
        EXPECT_FALSE(shown("drawbutton"));
        EXPECT_EQ(wallet().getCurrGold(), gold + c.gold);
        EXPECT_EQ(wallet().getCurrCoin(), c.diamonds);
        EXPECT_EQ(std::exchange(counter, 0), c.left);
        list->removeFromParent();
    }
}

// At rest the first row stands whole at the list's top; scrolled down, the rows that leave by the
// top go through a fade, as those at the foot do.
TEST_F(GiftTest, TheListFadesAtItsTopOnlyOnceScrolled) {
    auto* list = open<AchieveWidget>();
    wait(1);
    const auto topFade = [this] {
        std::vector<const Node*> pending{&scene()};
        while (!pending.empty()) {
            const Node* node = pending.back();
            pending.pop_back();
            if (node->appearance().picture == "listfade.png" && node->scaleY() < 0) return node;
            for (const Node* child : node->children()) pending.push_back(child);
        }
        return static_cast<const Node*>(nullptr);
    };
    ASSERT_TRUE(topFade());
    EXPECT_EQ(topFade()->opacity(), 0);
    list->adjustCurrScrollRate(1);
    wait(1);
    EXPECT_EQ(topFade()->opacity(), 255);
    list->adjustCurrScrollRate(0);
    wait(1);
    EXPECT_EQ(topFade()->opacity(), 0);
}

class TrophyWords : public RewardsTest, public testing::WithParamInterface<Language> {
protected:
    TrophyWords() {
        settings.viewSize = {1280, 720};
        settings.language = GetParam();
    }
};

// What earns a trophy is written under its name, in the room that the row leaves between the name
// and the reward: nearly as large as the name, and clear of the claim button. The second trophy's
// words reach below their line in neither language, so their ink is as tall as their letters.
TEST_P(TrophyWords, ATrophysConditionIsLetteredNearlyAsLargeAsItsName) {
    int& headShots = record().counter(GameResultRecord::Counter::RoundHeadKills);
    headShots = 50;
    open<AchieveWidget>();
    const Node* row = findPicture(GetParam() == Language::Chinese ? "ach2.png" : "ach2_en.png");
    ASSERT_TRUE(row);
    // The name above the middle of the row, the condition under it; both left of the reward.
    const Rect name = ink::within(*row, {0.1f, 0}, {0.7f, 0.5f});
    const Rect condition = ink::within(*row, {0.1f, 0.55f}, {0.7f, 1});
    EXPECT_GE(condition.size.height, 0.9f * name.size.height);
    EXPECT_LT(ink::within(*row).right(), findPicture(themeImage("drawbutton"))->worldBox().left());
    headShots = 0;
}

// A trophy's name and condition stand as one block in the middle of its row, with room above the
// name: neither is pushed against the band's top edge while the reward beside them is centred.
TEST_P(TrophyWords, ATrophysWordsStandInTheMiddleOfTheirRow) {
    open<AchieveWidget>();
    const bool chinese = GetParam() == Language::Chinese;
    for (const char* picture : {"ach2", "ach3", "ach16"}) {
        const Node* row = findPicture(concat(picture, chinese ? ".png" : "_en.png"));
        ASSERT_TRUE(row) << picture;
        const Rect box = row->worldBox();
        const Rect words = ink::within(*row, {0.1f, 0}, {0.7f, 1});
        const float above = box.top() - words.top();
        const float below = words.bottom() - box.bottom();
        EXPECT_GE(above, box.size.height / 10) << picture;
        EXPECT_GE(below, above / 3) << picture;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TrophyWords,
                         testing::Values(Language::English, Language::Chinese),
                         [](const testing::TestParamInfo<Language>& language) {
                             return language.param == Language::Chinese ? "zh" : "en";
                         });

}  // namespace
