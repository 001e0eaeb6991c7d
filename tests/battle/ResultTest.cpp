// How battles are won and lost, and what follows.
#include <algorithm>

#include "BattleTest.h"
#include "core/Resources.h"
#include "core/SysHelper.h"
#include "data/GameCoreStatus.h"
#include "engine/scene/Director.h"

using namespace engine;
using enum GameType;
using enum NpcKind;
using testing::ElementsAre;

namespace {

constexpr int kVictoryTitle = 2;
constexpr char kSights[] = "beadline.png";

class ResultTest : public BattleTest {
protected:
    bool isWon() const { return shows(langString(kVictoryTitle)); }

    /// Kills whoever comes, until the battle is won.
    bool winByKilling() {
        // Killing is repeated at the checks because enemies may still be coming in, and it is
        // skipped while the board is paused. The result is false if the victory title has not come
        // up within 60.
        return waitUntil(
            [this] {
                if (!board->isGamePaused()) killAll();
                return isWon();
            },
            60);
    }

    /// Whether any of the gun in hand lies in view.
    bool gunInView() const {
        const std::vector<Node*> guns =
            findAll(GameCoreStatus::getWeaponAnim(hero().getCurrWeapon()));
        // One overlapping part is enough, and a gun with no nodes in the scene counts as out of
        // view.
        return std::ranges::any_of(guns, [](const Node* gun) {
            return gun->worldBox().intersects(Rect{{}, viewSize()});
        });
    }

    // Returns nothing because ASSERT_TRUE can stand only in a void function.
    void loseAndWaitForRevive() {
        startQuiet();
        enemies().stealAllTreasure();
        ASSERT_TRUE(waitFor(themeImage("reviveinfo")));
    }

    /// So that nothing is offered after a defeat.
    static void unlockEverything() {
        for (int id = 1; id <= static_cast<int>(weapon::kHelpItems.last); ++id)
            arsenal().setWeaponUnlock(WeaponId{id});
    }
};

// One row of the rule tests. Left alone, the kinds must bring about the loss that failText
// announces; killed off, they must give the win.
struct Rule {
    const char* name;
    GameType type;
    std::vector<NpcKind> kinds;
    int typenum;
    const char* failText;
};

// GoogleTest finds this by its name and argument types, and PrintToStringParamName builds the test
// names from what it prints. A rule's name must therefore be unique and hold only letters, digits
// and underscores.
void PrintTo(const Rule& rule, std::ostream* out) {
    *out << rule.name;
}

class RuleTest : public ResultTest, public testing::WithParamInterface<Rule> {
protected:
    void startRule() {
        makeGate(GetParam().type, GetParam().kinds, GetParam().typenum);
        start();
    }
};

INSTANTIATE_TEST_SUITE_P(
    GameTypes, RuleTest,
    testing::Values(Rule{"DefendTreasure", DefendTreasure, {RedEye}, 0, "failtext_en.png"},
                    Rule{"RobGold", RobGold, {Swabby, Ducky}, 3, "tarrowtext_en.png"},
                    Rule{"HoldLine", HoldLine, {Swabby, Ducky}, 2, "killtext_en.png"},
                    Rule{"DiamondBoat", DefendDiamondBoat, {Swabby}, 0, "diaboatfail_en.png"},
                    Rule{"Ambush", Ambush, {Swabby, Ducky}, 2, "guntypefail_en.png"}),
    testing::PrintToStringParamName());

TEST_P(RuleTest, IsWonByKillingEveryone) {
    startRule();
    EXPECT_TRUE(winByKilling());
}

TEST_P(RuleTest, IsLostByWatching) {
    startRule();
    // Nobody fires, so the raiders or the rule itself must end the battle within 60.
    EXPECT_TRUE(waitFor(GetParam().failText, 60));
    EXPECT_FALSE(shows("firebutton.png"));
}

TEST_F(ResultTest, PumpkinsWinWhenEnoughArriveAndLoseWhenTooFewAreLeft) {
    makeGate(DeliverPumpkins, {Pumpkin, Pumpkin}, 2);
    start();
    EXPECT_TRUE(waitUntil([this] { return isWon(); }, 90));
    // The won battle is closed before the second gate is made in the same test.
    board->finishGame(CloseCode::Map);

    // One pumpkin cannot meet a target of 2 even if it arrives, so this gate is lost without a
    // shot.
    makeGate(DeliverPumpkins, {Pumpkin}, 2);
    start();
    EXPECT_TRUE(waitFor("pumptypefail_en.png", 90));
}

TEST_F(ResultTest, APumpkinAtTheLineWaitsOutAPause) {
    startQuiet(DeliverPumpkins, 2);
    // Set down one unit off the line, so that the short wait before the pause is enough for its
    // arrival to begin.
    enemies().addNpc(Pumpkin)->setPosition({board->stealLine() + 1, 230});
    wait(0.1f);
    board->pauseGame();
    wait(3);
    board->resumeGame();
    wait(1);
    // One pumpkin out of a target of 2 makes 50 of 100. An arrival dropped by the pause, or
    // counted twice, would give another figure.
    EXPECT_EQ(gate.treasure, 50);
}

// A fog puffer that its bird let fall unhurt is alive until its fog has rolled by: nothing can hit
// it meanwhile, and the gate is not won under the fog.
TEST_F(ResultTest, AGateWaitsForTheFogOfALoadLetFallUnhurt) {
    makeGate(DefendTreasure, {FogPuffer});
    start();
    // A weak reference empties itself when the role is destroyed, which lets the test tell a
    // puffer hidden in its fog from one that is gone.
    Weak<Role> puffer;
    ASSERT_TRUE(waitUntil([&] {
        for (Role* role : enemies().roles().all()) puffer = role;
        return puffer && !puffer->isInPlay();
    }));
    EXPECT_FALSE(enemies().getShoot(puffer->position() + Point{0, 25}, kOverkill));
    // The blast is centred on the puffer and 400 wide and high, so it is not for want of reach
    // that the puffer lives.
    enemies().getBomb(Rect::around(puffer->position(), {400, 400}), kOverkill);
    EXPECT_TRUE(puffer->isLive());

    ASSERT_TRUE(waitFor("vorgle/bg/fog1.png", 3));
    // This wait is meant to run out: for 4 the fog is rolling and no victory may show.
    EXPECT_FALSE(waitUntil([this] { return isWon(); }, 4));
    EXPECT_TRUE(puffer);
    EXPECT_TRUE(waitUntil([this] { return isWon(); }, 10));
    EXPECT_FALSE(puffer);
    EXPECT_FALSE(shows("vorgle/bg/fog1.png") || shows("vorgle/bg/fog2.png"));
    // The gate was won because the puffer left, not because it was shot.
    EXPECT_EQ(records().getRoundKilled(), 0);
}

TEST_F(ResultTest, AWinByTouchCountsTheTreasureAndPaysOnce) {
    makeGate(DefendTreasure, {Swabby});
    start();
    board->panel().hud().stealTreasure(75);
    const int gold = wallet().getCurrGold();
    const int diamonds = wallet().getCurrCoin();

    holdFire();
    ASSERT_TRUE(waitUntil([this] {
        // The aim is set anew at each check, since the enemy moves while fire is held. The loop
        // ends when the winning kill pauses the board.
        for (const Role* role : enemies().roles().live()) aimAt(role->position() + Point{0, 25});
        return board->isGamePaused();
    }));
    releaseFire();
    // Read after the kill has been paid for but before the victory title, so that the 250 for the
    // win can be told apart from it. Read later, it would already contain them.
    const int forKills = records().getRoundGetGold();
    ASSERT_TRUE(waitUntil([this] { return isWon(); }));

    EXPECT_EQ(records().getRoundKilled(), 1);
    EXPECT_EQ(records().getRoundGetGold(), forKills + 250);
    // The purse must grow by the same sum as the round's tally; a win paid twice would put another
    // 250 here.
    EXPECT_EQ(wallet().getCurrGold(), gold + forKills + 250);
    EXPECT_EQ(wallet().getCurrCoin(), diamonds + 1);
    EXPECT_EQ(progress().getSeqWonNum(), 1);
    // Nothing is aimed at beside the result, and the gun in hand goes down out of the page's way.
    EXPECT_FALSE(shows(kSights));
    wait(1);
    EXPECT_FALSE(gunInView());
}

TEST_F(ResultTest, ARestartThatIsThenLostDoesNotSilenceTheNextGate) {
    unlockEverything();
    startQuiet(HoldLine, 1);
    tapPicture("pausebutton.png");
    tapPicture("restartbutton.png");
    waitForDoors();
    start();
    enemies().stealAllTreasure();
    // The restarted battle must have ended before the next gate is made, as that gate's tip is
    // what could be silenced.
    ASSERT_TRUE(waitUntil([this] { return !ends.empty(); }));

    makeQuietGate();
    gate.waves[0].tips = {50};
    start();
    EXPECT_TRUE(waitFor(langString(50), 5));
}

TEST_F(ResultTest, LeavingAnEndlessVictoryMovesOnAStage) {
    waves().setGameMode(GameMode::Endless);
    makeGate(DefendTreasure, {Swabby});
    gate.id = 0;
    start();
    enemies().stealTreasure(10, false);
    EXPECT_EQ(gate.treasure, 90) << "an endless gate is no tutorial";
    ASSERT_TRUE(winByKilling());
    // Gives the result page time to bring up its button.
    wait(6);
    tapPicture("nextbutton.png");
    waitForDoors();
    EXPECT_THAT(ends, ElementsAre("won"));
    EXPECT_EQ(waves().getEndlessStage(), 1);
}

TEST_F(ResultTest, TreasureLostUnderAPauseFailsOnceTheBoardRuns) {
    for (const bool blownUp : {false, true}) {
        SCOPED_TRACE(blownUp ? "blown up" : "stolen");
        makeQuietGate();
        gate.waves.push_back(gate.waves.front());
        start();
        tapPicture("pausebutton.png");
        blownUp ? board->blowupAllTreansure() : board->stealAllTreasure();
        wait(6);
        // The one dialog is the pause's own: the loss has happened, but its news must wait until
        // the board runs again.
        EXPECT_EQ(dialogCount(), 1);
        tapPicture("nextbutton.png");
        EXPECT_TRUE(waitFor("failtext_en.png", 3));
        // Ends this battle so that the next pass can start a fresh one.
        board->failGame();
    }
}

TEST_F(ResultTest, AGoldTargetIsMetDespiteRounding) {
    // Most of these do not divide 100 evenly. With a target of 3 each coin is a third, which
    // floating point cannot hold exactly, so the rounded shares might run out a coin early or
    // leave a crumb after the last.
    for (const int target : {3, 7, 11, 13, 300}) {
        startQuiet(RobGold, target);
        for (int gold = 0; gold < target; ++gold) {
            // Asked before the coin is added, so for a target of 3 it must hold at 0, 1 and 2 gold
            // and fail at 3.
            ASSERT_TRUE(board->hasLeftTreasure());
            records().addRoundGetGold(1);
        }
        EXPECT_FALSE(board->hasLeftTreasure()) << target;
        board->failGame();
    }
}

TEST_F(ResultTest, TheLastGateEndsWithATalkOnlyOnce) {
    const std::string firstLine = langString(70);
    // The order matters: the first pass hears the talk, and the second must find it already given.
    for (const bool talks : {true, false}) {
        makeGate(DefendTreasure, {});
        gate.id = Progress::kGateCount;
        start();
        // The outcome is not checked here, because either sight may come first; the next line
        // tells which it was.
        waitUntil([&] { return isWon() || shows(firstLine); });
        EXPECT_EQ(shows(firstLine), talks);
        EXPECT_TRUE(waitUntil([this] { return isWon(); }, 60));
        board->finishGame(CloseCode::Map);
    }
}

TEST_F(ResultTest, APaidReviveChargesOnceAndRefillsTheTreasure) {
    equip(weapon::kWakeUpCall);
    // Buying the difference brings the purse to exactly 45, whatever it held before.
    wallet().buyCoin(45 - wallet().getCurrCoin());
    loseAndWaitForRevive();
    tapThemed("buybutton");
    tapOn(findAll(themeImage("buybutton")).at(0));
    wait(1);

    // One revive costs 20, so 45 becomes 25. Had the second tap been charged too, 5 would be left.
    EXPECT_EQ(wallet().getCurrCoin(), 25);
    EXPECT_EQ(arsenal().getHasBomb(weapon::kCocoBoom), 5);
    EXPECT_EQ(gate.treasure, 100);
    EXPECT_FALSE(board->isGamePaused());
    EXPECT_TRUE(shows("firebutton.png"));
    EXPECT_TRUE(shows(kSights));
    EXPECT_TRUE(gunInView());
}

// A call-out that says the treasure is safe goes as the news of its loss comes, and the sights
// with it; the paused battle would hold them both under the news. The gun goes down out of the way
// of the raiders who took it.
TEST_F(ResultTest, ADefeatTakesDownTheCallOutTheSightsAndTheGun) {
    startQuiet();
    hero().addZarnWord(1);
    wait(1.2f);
    // These three must be seen before the defeat, or their absence after it would prove nothing.
    ASSERT_TRUE(shows("zarnword1_en.png"));
    ASSERT_TRUE(shows(kSights));
    ASSERT_TRUE(gunInView());
    enemies().stealAllTreasure();
    ASSERT_TRUE(waitFor("failtext_en.png"));
    EXPECT_FALSE(shows("killinfo_bg.png"));
    EXPECT_FALSE(shows("zarnword1_en.png"));
    EXPECT_FALSE(shows(kSights));
    wait(1);
    EXPECT_FALSE(gunInView());
}

// The news of a defeat stands on a plank of its own, so that it reads over whatever it comes down
// on: while it holds still, the battle behind it darkens and brightens again under the shade, and
// none of that shows through between its words.
TEST_F(ResultTest, ADefeatsNewsHidesWhatLiesBehindIt) {
    startQuiet();
    enemies().stealAllTreasure();
    ASSERT_TRUE(waitFor("failtext_en.png"));
    // Lets the news come to rest, so that the two frames differ by what lies behind it and not by
    // its own movement.
    wait(3.2f);
    const Image early = drawFrame();
    wait(0.6f);
    const Image late = drawFrame();
    const Rect news = findAll("failtext_en.png").at(0)->worldBox();
    int looked = 0;
    int changed = 0;
    // Right of the gloating Vorgle's head, across the words, clear of the plank's rounded ends.
    for (float across = 0.25f; across <= 0.9f; across += 0.01f) {
        for (float down = 0.2f; down <= 0.8f; down += 0.05f) {
            // The box is in world coordinates and the frames are read in view coordinates, hence
            // the conversion before the pixel is looked up.
            const Point at =
                toView(news.origin + Point{across * news.size.width, down * news.size.height});
            const int x = static_cast<int>(at.x);
            const int y = static_cast<int>(at.y);
            ++looked;
            changed += early.at(x, y) != late.at(x, y);
        }
    }
    // The grid is about 66 by 13 points, some 850 in all, so fewer than about 8 may differ between
    // the frames.
    EXPECT_LT(changed, looked / 100) << changed << " of " << looked;
}

TEST_F(ResultTest, WithoutDiamondsTheCountdownGoesOnAndGivesUp) {
    unlockEverything();
    // One diamond short of the 20 that a revive costs.
    wallet().buyCoin(19 - wallet().getCurrCoin());
    loseAndWaitForRevive();
    tapThemed("buybutton");
    EXPECT_TRUE(waitFor("0", 13));
    // At zero the battle has not ended yet; the defeat is recorded by the time the doors have
    // passed.
    EXPECT_THAT(ends, testing::IsEmpty());
    waitForDoors();
    EXPECT_THAT(ends, ElementsAre("fail"));
    EXPECT_EQ(wallet().getCurrCoin(), 19);
}

TEST_F(ResultTest, AVideoRevivesUnlessThePlayerHasGivenUp) {
    unlockEverything();
    loseAndWaitForRevive();
    tapThemed("videoclip");
    // The end of the video is reported by hand, so the test decides when it comes.
    SysHelper::videoFinished(SysHelper::kVideoWatched);
    wait(1);
    EXPECT_FALSE(board->isGamePaused());

    enemies().stealAllTreasure();
    tapThemed("videoclip");
    tapOn(findAll(themeImage("closebutton")).at(0));
    // This report comes after the player has closed the offer, so it must not bring the battle
    // back.
    SysHelper::videoFinished(SysHelper::kVideoWatched);
    waitForDoors();
    EXPECT_THAT(ends, ElementsAre("fail"));
}

TEST_F(ResultTest, TheOfferAfterADefeatDecidesHowItEndsAndTheGoldIsKept) {
    for (const bool buys : {false, true}) {
        // Nothing is unlocked beforehand, which leaves something to offer after the defeat. With a
        // target of 1, a single theft loses the gate.
        startQuiet(HoldLine, 1);
        records().addRoundGetGold(70);
        enemies().stealTreasure(1, false);
        wallet().buyGold(10'000'000);
        wallet().buyCoin(10'000);
        // Taken after the purse is filled and before the round's 70 is paid in, so a kept reward
        // shows as exactly 70 more.
        const int gold = wallet().getCurrGold();
        tapThemed(buys ? "buybutton" : "closebutton");
        ASSERT_TRUE(waitUntil([this] { return !ends.empty(); }));
        EXPECT_THAT(ends, ElementsAre(buys ? "quit" : "fail"));
        if (!buys) {
            EXPECT_EQ(wallet().getCurrGold(), gold + 70);
        }
        waitForDoors();
    }
}

TEST_F(ResultTest, ThePauseDialogsFirstWayOutLatches) {
    startQuiet();
    records().addRoundGetGold(70);
    const int gold = wallet().getCurrGold();
    tapPicture("pausebutton.png");
    tapPicture("backbutton.png");
    // Both other ways out are tapped after the first is taken. If either still worked, the battle
    // would restart or go on instead of ending in one "fail".
    for (const char* button : {"restartbutton.png", "nextbutton.png"}) tapOn(findAll(button).at(0));
    waitForDoors();
    EXPECT_THAT(ends, ElementsAre("fail"));
    // Leaving by the pause dialog forfeits the round's 70 gold, unlike a defeat, which pays it
    // out.
    EXPECT_EQ(wallet().getCurrGold(), gold);
}

}  // namespace
