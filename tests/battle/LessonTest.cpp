// The four lessons, played by tapping whatever glows.
#include "BattleTest.h"
#include "core/Resources.h"

using namespace engine;
using namespace weapon;

namespace {

class LessonTest : public BattleTest {
protected:
    void startLesson(int id) {
        profile().setCurrGateNum(id);
        makeQuietGate();
        gate.id = id;
        setUpGate();
        board->showLessonByGateNum();
    }

    /// Taps twice in quick succession, through gifts and showcases too, until the battle goes on.
    bool followLesson() {
        const auto isOver = [this] {
            for (const std::string& name : {themeImage("okbutton"), std::string("flarebox")}) {
                if (!shows(name)) continue;
                const Point place = findAll(name).back()->worldBox().center();
                tap(place);
                tap(place);
                wait(0.3f);
                break;
            }
            return board->isInBattle() && dialogCount() == 0;
        };
        return waitUntil([this] { return dialogCount() > 0; }) && waitUntil(isOver, 20) &&
               !board->isGamePaused();
    }
};

TEST_F(LessonTest, TheFirstThreeGiveTheirGiftsAndUseThem) {
    arsenal().p1 = arsenal().p2 = kNone;
    const int gold = profile().getCurrGold();
    for (const int id : {1, 2, 3}) {
        startLesson(id);
        EXPECT_TRUE(followLesson()) << id;
        board->failGame();
    }
    EXPECT_EQ(arsenal().p1, kOldBarnacle);
    EXPECT_EQ(arsenal().getStock(kCocoBoom), 4);
    EXPECT_EQ(arsenal().getStock(kPelicanPost), 1);
    EXPECT_EQ(profile().getCurrGold(), gold + 2 * 100'000) << "the player had the guns already";
}

TEST_F(LessonTest, TheBoxLessonCanBeFinishedWithEveryKindOfFirearm) {
    for (const WeaponId id : {kOldBarnacle, kSharkRocket, kBigTuba, kPufferPuff, kTidalWhale}) {
        arsenal().p1 = kNone;
        equip(id);
        startLesson(4);
        EXPECT_TRUE(followLesson()) << id;
        EXPECT_EQ(hero().getCurrWeapon(), arsenal().assistWeaponId) << id;
        board->failGame();
    }
}

TEST_F(LessonTest, TheBoxLessonWaitsForThePauseDialog) {
    startLesson(4);
    tapPicture("pausebutton.png");
    wait(5);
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
    EXPECT_FALSE(waitFor("life_box.png", 4));
}

}  // namespace
