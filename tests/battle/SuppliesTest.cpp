// Bombs, help items, gods and bonus boxes: that each does its work, and leaves nothing behind.
#include "BattleTest.h"
#include "battle/gods/HelpGods.h"
#include "core/Resources.h"
#include "engine/audio/Audio.h"
#include "engine/base/Strings.h"

using namespace engine;
using namespace weapon;

namespace {

// Uses bombs, help items, gods and bonus boxes in quiet battles and checks what they hurt, what
// they cost and what they pay. The fixture covers the sea with ducks, so that a blast has
// something to hit wherever it lands. The leak check sets up the same gate between battles and
// compares the number of live objects with the number before the first of them. Item and god tests
// run once per kind through GoogleTest parameters, and feed the same leak check with a different
// opening action. Arsenal stock outlives a battle, so the counts expected later in a test build on
// what earlier battles spent.
class SuppliesTest : public BattleTest {
protected:
    /// So that a blast anywhere at sea finds one.
    void fillTheSea() {
        // Four columns by three rows, twelve ducks in all.
        for (const int x : {200, 350, 450, 600}) {
            for (const int y : {130, 200, 300}) addTarget({x, y}, NpcKind::Ducky);
        }
    }

    static bool anyoneSuffers() {
        // Supplies work in different ways: some take health, others freeze or blow the enemy
        // about, so any one of the three signs will do.
        return std::ranges::any_of(enemies().roles().all(), [](const Role* role) {
            return role->getHpRate() < 100 || role->isInFreeze() || role->isTreeWind();
        });
    }

    /// Between battles, with the next gate set up.
    std::size_t restingNodeCount() {
        // Both sides of a comparison are counted with this gate standing, so what the gate itself
        // owns cancels out.
        makeQuietGate();
        setUpGate();
        step(2);
        return Object::liveCount();
    }

    /// Ends a battle at several moments after `begin`. Nothing may be left, nor appear later.
    void expectNothingSurvives(const std::function<void()>& begin,
                               std::initializer_list<float> moments) {
        const std::size_t before = restingNodeCount();
        for (const float moment : moments) {
            startQuiet();
            fillTheSea();
            aimAt(kOpenWater);
            begin();
            wait(moment);
            board->failGame();
            EXPECT_EQ(restingNodeCount(), before) << "ended after " << moment;
            // A delayed action that outlived the battle would create its objects only now, after
            // the first count had passed.
            wait(5);
            EXPECT_EQ(Object::liveCount(), before) << "later, ended after " << moment;
        }
    }

    // Bullets go to the very spot where floatBox puts the boxes, with a damage of 1.
    void shootBox(int bullets) {
        for (int i = 0; i < bullets; ++i) board->fireAt(kOpenWater, 1);
    }

    void floatBox(BonusType type, WeaponId gun = kNone) {
        hero().addFloatBoxAt(type, gun, kOpenWater);
    }
};

class ItemTest : public SuppliesTest, public testing::WithParamInterface<WeaponId> {};

std::vector<WeaponId> idsOf(WeaponRange range) {
    const auto ids = range.ids();
    return {ids.begin(), ids.end()};
}

INSTANTIATE_TEST_SUITE_P(Bombs, ItemTest, testing::ValuesIn(idsOf(kBombs)));
INSTANTIATE_TEST_SUITE_P(Help, ItemTest, testing::ValuesIn(idsOf(kHelpItems)));

TEST_P(ItemTest, CostsOneHurtsAndLeavesNothingBehind) {
    equip(GetParam(), 9);
    startQuiet();
    fillTheSea();
    aimAt(kOpenWater);
    tapSlot(GetParam());
    // The second tap comes straight after the first and must not be charged: nine less one is 8.
    tapSlot(GetParam());
    EXPECT_TRUE(waitUntil(anyoneSuffers, 15));
    EXPECT_EQ(arsenal().getStock(GetParam()), 8);
    EXPECT_TRUE(shows("x8"));
    board->failGame();

    expectNothingSurvives([this] { tapSlot(GetParam()); }, {0.1f, 0.5f, 2.8f, 8});
    // Four more battles start from a stock of 8. If all four taps are charged, 4 are left; 5
    // allows for one battle without a charge, so at least three used the item.
    EXPECT_GE(arsenal().getStock(GetParam()), 4);
    EXPECT_LE(arsenal().getStock(GetParam()), 5) << "it could be used in each battle";
}

class GodTest : public SuppliesTest, public testing::WithParamInterface<GodKind> {};

INSTANTIATE_TEST_SUITE_P(Gods, GodTest, testing::ValuesIn(kGodKinds));

TEST_P(GodTest, StrikesAfterItsCooldownAndLeavesNothingBehind) {
    HelpSpriteInfo& gods = *HelpSpriteInfo::getInstance();
    gods.setSpriteLevel(GetParam(), HelpSpriteDef::kMaxLevel);
    gods.setSelectIndex(GetParam());
    // Read after the level is set, so that the time is the one in force during the battle.
    const float cooldown = gods.getHelpDef(GetParam()).getCurrCdTime();

    startQuiet();
    fillTheSea();
    // The pause must not count towards the cooldown. By the check below, cooldown + 2.7 seconds
    // have gone by since the start, but just cooldown - 0.3 of them in play, so nobody may be hurt
    // yet.
    board->pauseGame();
    wait(3);
    board->resumeGame();
    wait(cooldown - 0.3f);
    EXPECT_FALSE(anyoneSuffers());
    EXPECT_TRUE(waitUntil(anyoneSuffers, 12));
    board->failGame();

    // Nothing has to be tapped, since the chosen god acts by itself. The moments fall around the
    // strike: as it is due, shortly after, and once it is well under way.
    expectNothingSurvives([] {}, {cooldown, cooldown + 0.6f, cooldown + 2});
}

TEST(GodChoiceTest, SomeGatesLendAGodAndPumpkinsKeepTheTreeAway) {
    using enum GodKind;
    struct Case {
        HelpSpriteInfo::Slots chosen;
        int gate;
        HelpSpriteInfo::Slots expected;
        GameType type = GameType::DefendTreasure;
    };
    // Gate 2 puts Frost in both slots whatever was chosen. Gate 15 lends Light: it fills an empty
    // slot, else it takes the first one, so Fire and Tree become Light and Tree, and it changes
    // nothing if Light is already there. Gate 0 leaves the choice alone, and a pumpkin delivery
    // empties the slot that held Tree.
    const Case cases[] = {
        {{Fire, Frost}, 2, {Frost, Frost}},
        {{Fire, None}, 15, {Fire, Light}},
        {{None, Fire}, 15, {Light, Fire}},
        {{Fire, Tree}, 15, {Light, Tree}},
        {{Fire, Light}, 15, {Fire, Light}},
        {{Evil, Tree}, 0, {Evil, Tree}},
        {{Evil, Tree}, 16, {Evil, None}, GameType::DeliverPumpkins},
    };
    for (const Case& c : cases) EXPECT_EQ(HelpGods::godsFor(c.chosen, c.gate, c.type), c.expected);
}

TEST_F(SuppliesTest, ARefilledHelpItemIsCalledAtOnceAndThenRests) {
    equip(kPelicanPost, 0);
    wallet().buyCoin(10'000);
    startQuiet();
    // With none in stock the tap brings up an offer. Buying must send the ship without a second
    // tap.
    tapSlot(kPelicanPost);
    tapThemed("buybutton");
    ASSERT_TRUE(waitFor("weapon42_ship", 5));

    // Stock in hand, so that a refused tap below can be put down to the rest and not to an empty
    // slot.
    arsenal().addStock(kPelicanPost, 2);
    const int stock = arsenal().getStock(kPelicanPost);
    wait(29);
    tapSlot(kPelicanPost);
    EXPECT_EQ(arsenal().getStock(kPelicanPost), stock);
    // The two taps bracket the end of the rest: about 29 seconds after the ship is seen a tap
    // spends nothing, about 30.2 seconds after it spends one.
    wait(1.2f);
    tapSlot(kPelicanPost);
    EXPECT_EQ(arsenal().getStock(kPelicanPost), stock - 1);
}

TEST_F(SuppliesTest, TwoChargesShareOneTickingWhichEndsWithThemOrWithTheBattle) {
    playerSettings().setWeather(false);
    equip(kWakeUpCall);
    startQuiet();
    const auto tickings = [] { return audio().loopsPlaying("sound/ticking.wav"); };
    const auto throwCharge = [this] {
        tapSlot(kWakeUpCall);
        wait(1.2f);
    };
    throwCharge();
    throwCharge();
    ASSERT_EQ(findAll("weapon37float").size(), 2u);
    // Two charges afloat share a single loop, which must go on when the first is gone and stop
    // with the second.
    EXPECT_EQ(tickings(), 1);
    waitUntil([this] { return findAll("weapon37float").size() == 1; });
    EXPECT_EQ(tickings(), 1);
    waitUntil([this] { return !shows("weapon37float"); });
    EXPECT_EQ(tickings(), 0);

    throwCharge();
    // The charge is still afloat here, and the loop has to be silent at once, before another frame
    // runs.
    board->failGame();
    EXPECT_EQ(tickings(), 0);
}

TEST_F(SuppliesTest, BoxesOpenAfterAFixedNumberOfBulletsAndPay) {
    equip(kSharkRocket);
    startQuiet();
    WeaponDef& rockets = *arsenal().getWeaponById(WeaponType::Gun, kSharkRocket);
    rockets.spare = 0;
    setTreasure(40);

    // Both boxes float on the same spot. The treasure box takes the first four bullets and opens;
    // the other has then had three of the seven fired and opens on the eighth. Were bullets
    // shared, it would have opened on the fourth.
    floatBox(BonusType::Treasure);
    floatBox(BonusType::Bullets);
    shootBox(3);
    EXPECT_EQ(gate.treasure, 40);
    shootBox(1);
    // The prize varies from 10 to 49 on top of the 40 that were there.
    EXPECT_THAT(gate.treasure, testing::AllOf(testing::Ge(50), testing::Le(89)));
    shootBox(3);
    EXPECT_EQ(rockets.spare, 0) << "a bullet reaches one box only";
    shootBox(1);
    EXPECT_EQ(rockets.spare, rockets.magavalue);

    // A weapon box takes five bullets where the other two kinds took four.
    floatBox(BonusType::Weapon, kSwordfish);
    shootBox(4);
    EXPECT_EQ(arsenal().assistWeaponId, kNone);
    shootBox(1);
    EXPECT_EQ(arsenal().assistWeaponId, kSwordfish);
    EXPECT_TRUE(board->isGamePaused()) << "for the showcase";
}

// A wounded enemy beside a box that has been hit: the box's bar is framed otherwise than the
// enemy's, and the iron box's otherwise than the crate's, so that neither reads as the enemy's.
TEST_F(SuppliesTest, ABoxsBarIsFramedAsItsBoxRatherThanAsAnEnemys) {
    std::vector<Color> frames;
    for (const BonusType type : {BonusType::Weapon, BonusType::Treasure}) {
        SCOPED_TRACE(static_cast<int>(type));
        startQuiet();
        // Set 150 to the side, so that the bullet meant for the box does not reach it.
        Role* enemy = addTarget(kOpenWater - Point{150, 0});
        step();
        enemy->getHurt(10);
        ASSERT_TRUE(enemy->shownLifeBar());
        floatBox(type, kSwordfish);
        // One bullet makes the bar appear without opening the box, which takes four or five.
        shootBox(1);
        step();
        const std::vector<Node*> bars = findAll("life_box.png");
        ASSERT_EQ(bars.size(), 2u);
        // Both frames use the same picture, so they are told apart by whose life bar they hang on.
        const auto enemys = [&enemy](const Node* frame) {
            return frame->parent() == enemy->shownLifeBar();
        };
        const auto own = std::ranges::find_if_not(bars, enemys);
        const auto its = std::ranges::find_if(bars, enemys);
        ASSERT_TRUE(own != bars.end() && its != bars.end());
        EXPECT_NE((*own)->color(), (*its)->color());
        frames.push_back((*own)->color());
        board->failGame();
        wait(5);
    }
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_NE(frames[0], frames[1]);
}

TEST_F(SuppliesTest, WhichBoxesAreDropped) {
    startQuiet(GameType::HoldLine, 5);
    hero().addFloatBox(BonusType::Random, kNone, true);
    EXPECT_FALSE(shows("floatbox2"));
    // Five are asked for and three float: that is the limit for calls like these. The later call,
    // which names a gun and passes false, gets a fourth past it.
    for (int i = 0; i < 5; ++i) hero().addFloatBox(BonusType::Weapon, kNone, true);
    EXPECT_EQ(findAll("floatbox1").size(), 3u);
    hero().addFloatBox(BonusType::Weapon, kSwordfish, false);
    EXPECT_EQ(findAll("floatbox1").size(), 4u);
}

TEST_F(SuppliesTest, BoxesWeatherTalkAndReloadsLeaveNothingBehind) {
    equip(kSharkRocket);
    const auto begin = [this] {
        using enum BonusType;
        for (const BonusType type : {Weapon, Random, Treasure, Bullets})
            floatBox(type, kOldBarnacle);
        for (int i = 0; i < 7; ++i) hero().fireAtNull(kOpenWater);
        killAll();
        hero().fogBoard();
        hero().startDropRain();
        hero().lightBoard(3);
        hero().addsceneBoat();
        hero().setTalkTips({50, 51});
        // One rocket left, so that the shot empties the magazine and calls for a reload, which the
        // later moments then cut into.
        arsenal().getWeaponById(WeaponType::Gun, kSharkRocket)->magazine = 1;
        tapFire();
    };
    expectNothingSurvives(begin, {0.05f, 0.3f, 1.2f, 3.5f});
}

}  // namespace
