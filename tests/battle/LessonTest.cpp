// The four lessons, played by tapping whatever glows.
#include <limits>

#include "BattleTest.h"
#include "core/Resources.h"

using namespace engine;
using namespace weapon;

namespace {

// Plays a lesson without knowing its steps: startLesson opens it on a quiet gate, and followLesson
// taps until the board is in battle with no dialog left. A test that plays several ends each with
// failGame before the next.
class LessonTest : public BattleTest {
protected:
    void startLesson(int id) {
        progress().setCurrGateNum(id);
        makeQuietGate();
        // Set after makeQuietGate, which fills `gate` anew with id 12. Nothing here calls
        // startGame; the lesson is shown instead.
        gate.id = id;
        setUpGate();
        board->showLessonByGateNum();
    }

    /// Taps twice in quick succession, through gifts and showcases too, until the battle goes on.
    bool followLesson() {
        const auto isOver = [this] {
            for (const std::string& name : {themeImage("okbutton"), std::string("flarebox")}) {
                if (!shows(name)) continue;
                // Taken before the taps, as the first may already remove the node.
                const Point place = findAll(name).back()->worldBox().center();
                tap(place);
                tap(place);
                wait(0.3f);
                break;
            }
            return board->isInBattle() && dialogCount() == 0;
        };
        // A first dialog has to show before the end is looked for; otherwise a lesson that has not
        // begun could pass for one that is over.
        return waitUntil([this] { return dialogCount() > 0; }) && waitUntil(isOver, 20) &&
               !board->isGamePaused();
    }
};

TEST_F(LessonTest, TheFirstThreeGiveTheirGiftsAndUseThem) {
    // Only the slots are emptied. The guns that SetUp unlocked stay unlocked, so gold is expected
    // for them, 200,000 in all.
    arsenal().p1 = arsenal().p2 = kNone;
    const int gold = wallet().getCurrGold();
    for (const int id : {1, 2, 3}) {
        startLesson(id);
        EXPECT_TRUE(followLesson()) << id;
        board->failGame();
    }
    EXPECT_EQ(arsenal().p1, kOldBarnacle);
    EXPECT_EQ(arsenal().getStock(kCocoBoom), 4);
    EXPECT_EQ(arsenal().getStock(kPelicanPost), 1);
    EXPECT_EQ(wallet().getCurrGold(), gold + 2 * 100'000) << "the player had the guns already";
}

TEST_F(LessonTest, TheBoxLessonCanBeFinishedWithEveryKindOfFirearm) {
    for (const WeaponId id : {kOldBarnacle, kSharkRocket, kBigTuba, kPufferPuff, kTidalWhale}) {
        // Otherwise the last round's gun would stay in p1 when the next one belongs in another
        // slot.
        arsenal().p1 = kNone;
        equip(id);
        startLesson(4);
        EXPECT_TRUE(followLesson()) << id;
        EXPECT_EQ(hero().getCurrWeapon(), arsenal().assistWeaponId) << id;
        board->failGame();
    }
}

/// In a window of the narrowest shape, where the bosun's words reach the rowers of the first
/// lesson.
class NarrowLessonTest : public LessonTest {
protected:
    // Runs after the base constructor, so this size replaces 1280 by 720, and before SetUp makes
    // the board.
    NarrowLessonTest() { settings.viewSize = {1024, 768}; }
};

TEST_F(NarrowLessonTest, TheTipIsDrawnWholeOverTheRowersAndEndsBeforeThem) {
    // The player has the lesson's guns, so it opens without the gift.
    startLesson(1);
    ASSERT_TRUE(waitFor(langString(50), 5));
    wait(1);

    std::vector<const Node*> order;
    drawingOrder(scene(), order);
    // Gives places in the drawing order, lowest first, so front() is drawn first and back() last.
    // With rowers at 40 and 52, a bubble from 60 to 68 lies wholly over them; one that starts at
    // 50 does not.
    const auto places = [&](auto isWanted) {
        std::vector<size_t> found;
        for (size_t i = 0; i < order.size(); ++i) {
            if (isWanted(order[i]->appearance())) found.push_back(i);
        }
        return found;
    };
    const auto bubble =
        places([](const Appearance& looks) { return looks.picture.starts_with("talkbubble"); });
    const auto rowers =
        places([](const Appearance& looks) { return looks.animation == "npc1_body"; });
    const auto boats = places([](const Appearance& looks) { return looks.animation == "boat"; });
    const auto words = places([](const Appearance& looks) { return looks.text == langString(50); });
    ASSERT_FALSE(bubble.empty());
    ASSERT_EQ(rowers.size(), 2u);
    ASSERT_EQ(boats.size(), 2u);
    ASSERT_EQ(words.size(), 1u);
    // One layer: the bubble, then its words, with no rower between them or over them.
    EXPECT_GT(bubble.front(), rowers.back());
    EXPECT_LT(bubble.back(), words.front());

    // The bubble lies around the words, and the words break into rows, or shrink, so that the
    // bubble ends before the rowers' boats.
    const Rect around = findAll(langString(50)).front()->worldBox();
    // The bubble is drawn in pieces, so its extent is the box round all their corners.
    std::vector<Point> corners;
    for (const size_t piece : bubble)
        std::ranges::copy(order[piece]->worldBox().corners(), std::back_inserter(corners));
    const Rect bubbleBox = boundsOf(corners);
    EXPECT_TRUE(bubbleBox.contains(around.center()));
    for (const size_t boat : boats) EXPECT_LT(bubbleBox.right(), order[boat]->worldBox().left());
}

TEST_F(NarrowLessonTest, ATipSaidOnceTheEnemiesHaveGoneMayReachWhereTheyStood) {
    startLesson(1);
    ASSERT_TRUE(waitFor(langString(50), 5));
    // Measured while the rowers still live. Were none found, this would stay at the maximum and
    // the last check would fail.
    float rowersLeft = std::numeric_limits<float>::max();
    for (const Node* rower : findAll("npc1_body"))
        rowersLeft = std::min(rowersLeft, rower->worldBox().left());
    killAll();
    ASSERT_TRUE(waitUntil([] { return !enemies().roles().hasLive(); }, 5));

    // Looks for the words before it taps, so that it stops tapping as soon as they show.
    const auto goodbye = [this] {
        if (shows(langString(55))) return true;
        if (shows("flarebox")) tap(findAll("flarebox").back()->worldBox().center());
        return false;
    };
    ASSERT_TRUE(waitUntil(goodbye, 20));
    EXPECT_GT(findAll(langString(55)).front()->worldBox().right(), rowersLeft);
}

TEST_F(NarrowLessonTest, NoBubbleOutlivesTheLesson) {
    startLesson(1);
    ASSERT_TRUE(followLesson());
    std::vector<const Node*> order;
    drawingOrder(scene(), order);
    EXPECT_TRUE(std::ranges::none_of(order, [](const Node* node) {
        return node->appearance().picture.starts_with("talkbubble");
    }));
}

TEST_F(LessonTest, TheBoxLessonWaitsForThePauseDialog) {
    startLesson(4);
    tapPicture("pausebutton.png");
    wait(5);
    // Five seconds on, the pause dialog must still be the only one; the lesson's line is looked
    // for once it is closed.
    EXPECT_EQ(dialogCount(), 1);
    tapPicture("nextbutton.png");
    EXPECT_TRUE(waitFor(langString(60), 2));
}

TEST_F(LessonTest, OutsideTheLessonPelletsPassBoxesBy) {
    equip(kBigTuba);
    startQuiet();
    hero().addFloatBox(BonusType::Treasure, kNone, false);
    aimAt(findAll("floatbox2").at(0)->position());
    holdFire();
    // Takes the full 4 seconds when the test passes, with fire held throughout and the gun aimed
    // at the box.
    EXPECT_FALSE(waitFor("life_box.png", 4));
}

}  // namespace
