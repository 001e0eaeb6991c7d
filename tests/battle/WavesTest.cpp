// Waves, their talk, and the enemy manager's rules.
#include "BattleTest.h"
#include "core/Resources.h"
#include "core/Shapes.h"
#include "engine/action/Actions.h"

#include <numbers>

using namespace engine;
using enum GameType;
using enum NpcKind;

namespace {

using WavesTest = BattleTest;

TEST_F(WavesTest, AWaveRunsItsTimeUnlessItHasSentEveryoneAndFewAreLeft) {
    makeQuietGate();
    gate.waves.resize(3);
    gate.waves[1].pool = {{Swabby, 1}};
    gate.waves[2].pool = {{Ducky, 50}};
    gate.durations = {8, 40, 100};
    start();
    EXPECT_TRUE(waitFor("ready2_en.png", 2));

    board->pauseGame();
    wait(10);
    board->resumeGame();
    EXPECT_EQ(waves().getCurrStage(), 0);
    ASSERT_TRUE(waitFor("firstwave_en.png", 8));
    step();
    EXPECT_EQ(enemies().getCurrNpcNum(), 1);
    EXPECT_EQ(waves().getNpcLeft(), 50);

    EXPECT_FALSE(waitFor("finalwave_en.png", 22));
    EXPECT_TRUE(waitFor("finalwave_en.png", 7));
}

TEST_F(WavesTest, OddGatesDoNoHarm) {
    makeGate(HoldLine, {}, 0);
    gate.durations = {0};
    gate.waves[0].bontime = 1;
    gate.waves[0].bonrate = 100;
    start();
    wait(1.5f);
    enemies().stealTreasure(1, false);
    EXPECT_FALSE(board->hasLeftTreasure());
    board->failGame();

    gate = {.id = 12};
    start();
    wait(1);
    EXPECT_TRUE(board->isInBattle());
}

TEST_F(WavesTest, ATalkWaitsForAPauseToEndAndThreeTapsSkipALine) {
    makeQuietGate();
    gate.waves[0].tips = {50, 51};
    start();
    tapPicture("pausebutton.png");
    EXPECT_EQ(dialogCount(), 0);

    board->pauseGame();
    wait(20);
    EXPECT_TRUE(board->isGamePaused());
    board->resumeGame();
    ASSERT_TRUE(waitFor(langString(50), 0.2f));

    for (const int line : {50, 51}) {
        tap({600, 300});
        tap({600, 300});
        EXPECT_TRUE(shows(langString(line)));
        EXPECT_EQ(shows(langString(51)), line == 51);
        tap({600, 300});
    }
    EXPECT_FALSE(board->isGamePaused());
    EXPECT_TRUE(waitFor("ready1_en.png", 1));
}

TEST_F(WavesTest, ARestartSkipsTheOpeningTalk) {
    makeQuietGate();
    gate.waves[0].tips = {50};
    start();
    wait(12);
    tapPicture("pausebutton.png");
    tapPicture("restartbutton.png");
    waitForDoors();
    EXPECT_THAT(ends, testing::ElementsAre("restart"));
    start();
    EXPECT_FALSE(waitFor(langString(50), 5));
}

TEST_F(WavesTest, BossesTakeFreeRowsAndLeaveThemHoweverTheyGo) {
    startQuiet();
    std::vector<float> rows;
    for (int i = 0; i < 3; ++i) rows.push_back(enemies().addNpc(SkyGulper)->getInitPos().y);
    EXPECT_THAT(rows, testing::ElementsAre(230, 330, 130));
    EXPECT_EQ(enemies().addNpc(SirenQueen), nullptr);

    wait(3);
    enemies().checkEvilAttract({board->visibleRect().left() + 100, 230});
    EXPECT_TRUE(waitUntil([] { return enemies().getCurrNpcNum() == 0; }, 10));
    EXPECT_EQ(enemies().addNpc(SirenQueen)->getInitPos().y, 230);
}

TEST_F(WavesTest, TheSecondBossOfAKindOnTheBoardIsTintedThroughEveryPictureItTakesOn) {
    // How many of the figure's pictures are not tinted.
    const auto untinted = [](const Role& role) {
        return std::ranges::count_if(role.children(), [](const Node* child) {
            return child->tag() == kNoTag && dynamic_cast<const BasAnimSprite*>(child) &&
                   child->color() == color::kWhite;
        });
    };
    for (const NpcKind kind : {SkyGulper, SirenQueen, Inkbeard}) {
        const std::string name = concat(static_cast<int>(kind));
        startQuiet();
        Role* first = enemies().addNpc(kind);
        Role* other = enemies().addNpc(kind == SkyGulper ? SirenQueen : SkyGulper);
        Role* twin = enemies().addNpc(kind);
        ASSERT_TRUE(first && other && twin) << name;
        const Point stand = twin->getInitPos();
        // By the second look the flying boss and the mermaid have changed pictures for an attack.
        for (const float seconds : {0.0f, 4.0f}) {
            wait(seconds);
            EXPECT_EQ(untinted(*first), std::ssize(first->children())) << name << " " << seconds;
            EXPECT_EQ(untinted(*other), std::ssize(other->children())) << name << " " << seconds;
            // The mermaid's water ring is no part of her figure.
            EXPECT_EQ(untinted(*twin), kind == SirenQueen ? 1 : 0) << name << " " << seconds;
        }
        EXPECT_EQ(twin->getInitPos(), stand) << name;
        board->failGame();
        wait(5);
    }
}

// Darker alone, the second would still wear the first's colours, and where the two overlap they
// would run together.
TEST_F(WavesTest, TheSecondBossOfAKindWearsOtherColoursThanTheFirst) {
    // How the colour of all that the role draws over the sea behind it falls among twelve hues,
    // each pixel by how colourful it is.
    constexpr int kHues = 12;
    const auto hues = [](Role& role) {
        const Image with = drawFrame();
        role.setVisible(false);
        const Image without = drawFrame();
        role.setVisible(true);
        const Rect box = boundsOf(shownBox(role).corners(), [](Point at) { return toView(at); });
        std::array<double, kHues> shares{};
        double all = 0;
        for (int y = std::max(0, static_cast<int>(box.bottom())); y < box.top(); ++y) {
            for (int x = std::max(0, static_cast<int>(box.left())); x < box.right(); ++x) {
                const Pixel drawn = with.at(x, y);
                if (drawn == without.at(x, y)) continue;
                const int high = std::max({drawn.r, drawn.g, drawn.b});
                const int chroma = high - std::min({drawn.r, drawn.g, drawn.b});
                if (chroma == 0) continue;
                const double turn = std::atan2(std::sqrt(3.0) * (drawn.g - drawn.b),
                                               2.0 * drawn.r - drawn.g - drawn.b);
                const int hue =
                    static_cast<int>((turn / (2 * std::numbers::pi) + 1) * kHues) % kHues;
                shares[hue] += chroma;
                all += chroma;
            }
        }
        for (double& share : shares) share /= std::max(all, 1.0);
        return shares;
    };
    for (const NpcKind kind : {SkyGulper, SirenQueen}) {
        const std::string name = concat(static_cast<int>(kind));
        startQuiet();
        Role* first = enemies().addNpc(kind);
        ASSERT_TRUE(first) << name;
        wait(1);
        const std::array<double, kHues> firstHues = hues(*first);
        first->setVisible(false);
        Role* twin = enemies().addNpc(kind);
        ASSERT_TRUE(twin) << name;
        wait(1);
        const std::array<double, kHues> twinHues = hues(*twin);
        // The share of the colour that lies in other hues.
        double moved = 0;
        for (int hue = 0; hue < kHues; ++hue) moved += std::abs(twinHues[hue] - firstHues[hue]) / 2;
        EXPECT_GT(moved, 0.4) << name;
        board->failGame();
        wait(5);
    }
}

TEST_F(WavesTest, AThiefStealsAndEscapesButNotInTheTutorial) {
    for (const int id : {4, 5}) {
        makeQuietGate();
        gate.id = id;
        start();
        enemies().addNpc(Swabby)->setPosition({board->stealLine(), 200});
        EXPECT_TRUE(waitUntil([] { return records().getRoundVorgleEscaped() == 1; }, 60));
        EXPECT_EQ(gate.treasure < 100, id == 5);
        EXPECT_EQ(enemies().roles().size(), 0);
        board->failGame();
    }
}

// An exploded bomber drifts on until its blast; dead, it must not be counted as one that got away.
TEST_F(WavesTest, ADeadBomberDriftingPastTheEdgeHasNotEscaped) {
    startQuiet(RobGold);
    Role* bomber = enemies().addNpc(Kaboomer);
    const float edge = enemies().getVisibleRect().left() - 100;
    bomber->setPosition({edge + 2, 200});
    bomber->getBombHurt(Rect::around(bomber->position(), {200, 200}), kOverkill);
    wait(1);
    EXPECT_EQ(records().getRoundVorgleEscaped(), 0);
    EXPECT_EQ(enemies().roles().size(), 0);
}

TEST_F(WavesTest, OnlyAnUnfrozenHunterSmashesAPumpkin) {
    startQuiet(DeliverPumpkins, 5);
    const Weak<Role> pumpkin = addTarget(kOpenWater, Pumpkin);
    addTarget(kOpenWater, Ducky)->setFreeze(Rect::around(kOpenWater, {100, 100}), 2);
    wait(1.5f);
    EXPECT_TRUE(pumpkin->isLive());
    EXPECT_TRUE(waitUntil([] { return enemies().getCurrPumpNum() == 0; }, 10));
    EXPECT_EQ(gate.treasure, 100);
}

// Hunters travel by actions, which the pause holds and the resume lets go; the ice holds them too.
TEST_F(WavesTest, AHunterInIceStaysInItWhenThePauseEnds) {
    startQuiet(DeliverPumpkins, 5);
    Role* hunter = enemies().addNpc(Ducky);
    hunter->setPosition(kOpenWater);
    hunter->run(moveBy(10, {300, 0}));
    hunter->setFreeze(Rect::around(kOpenWater, {100, 100}), 2);
    ASSERT_TRUE(hunter->isInFreeze());
    board->pauseGame();
    wait(1);
    board->resumeGame();
    wait(1.5f);
    ASSERT_TRUE(hunter->isInFreeze());
    EXPECT_EQ(hunter->position(), kOpenWater);
    wait(1);
    EXPECT_GT(hunter->position().x, kOpenWater.x);
}

TEST_F(WavesTest, TheWeatherSwitchKeepsRainAndStormsAway) {
    for (const bool weather : {false, true}) {
        playerSettings().setWeather(weather);
        startQuiet();
        enemies().addNpc(StormSpartan);
        hero().lightBoard(3);
        EXPECT_EQ(shows("rain"), weather);
        EXPECT_EQ(waitFor("lighteffect.png", 12), weather);
        board->failGame();
    }
}

// The storm's black lies over the raiders as over the sea, but they are drawn again over it, and so
// keep more of their light than the open water around them.
TEST_F(WavesTest, RaidersStandOutOfAStormsBlack) {
    playerSettings().setWeather(true);
    startQuiet();
    Role* raider = addTarget(kOpenWater);
    // The banner of the wave has gone.
    wait(5);
    const Image day = drawFrame();
    raider->setVisible(false);
    const Image empty = drawFrame();
    raider->setVisible(true);
    hero().lightBoard(3);
    // The black has settled, and the first flash is yet to come.
    wait(2.5f);
    const Image storm = drawFrame();

    const Rect box = boundsOf(shownBox(*raider).corners(), [](Point at) { return toView(at); });
    const auto light = [](Pixel pixel) { return pixel.r + pixel.g + pixel.b; };
    double raiderDay = 0, raiderStorm = 0, seaDay = 0, seaStorm = 0;
    for (int y = static_cast<int>(box.bottom()); y < static_cast<int>(box.top()); ++y) {
        for (int x = static_cast<int>(box.left()); x < static_cast<int>(box.right()); ++x) {
            const bool isRaider = day.at(x, y) != empty.at(x, y);
            (isRaider ? raiderDay : seaDay) += light(day.at(x, y));
            (isRaider ? raiderStorm : seaStorm) += light(storm.at(x, y));
        }
    }
    ASSERT_GT(raiderDay, 0);
    ASSERT_GT(seaDay, 0);
    EXPECT_LT(seaStorm / seaDay, 0.7);
    EXPECT_GT(raiderStorm / raiderDay, seaStorm / seaDay + 0.15);
}

// Where two raiders overlap in a storm, the nearer covers the farther as it does by day: the light
// that the storm gives them back does not let the farther show through the nearer.
TEST_F(WavesTest, ANearerRaiderCoversAFartherOneInAStorm) {
    playerSettings().setWeather(true);
    startQuiet();
    Role* nearer = addTarget(kOpenWater);
    Role* farther = addTarget(kOpenWater + Point{30, 40});
    ASSERT_GT(nearer->zOrder(), farther->zOrder());
    wait(5);
    hero().lightBoard(3);
    wait(2.5f);
    const Image both = drawFrame();
    const std::optional<Rect> common = getIntersectRect(shownBox(*nearer), shownBox(*farther));
    ASSERT_TRUE(common);
    farther->setVisible(false);
    const Image alone = drawFrame();
    nearer->setVisible(false);
    const Image neither = drawFrame();

    const SeenThrough nearerOverFarther = seenThrough(*common, both, alone, neither);
    ASSERT_GT(nearerOverFarther.drawn, 500);
    EXPECT_LT(nearerOverFarther.changed, nearerOverFarther.drawn / 20);
}

}  // namespace
