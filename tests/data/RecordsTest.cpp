/*
 * Checks the records of a round and of all rounds, and the helper gods with their levels and
 * places. Kills, escapes and thefts are reported to GameResultRecord, which grades the round, pays
 * gold and points into the profile and raises the counters saved as "gr" keys. The profile must be
 * loaded before these records are used, which SetUp() sees to. Two tests call SetUp() again after
 * a save to go on as in a new session.
 */
#include <gmock/gmock.h>

#include "data/GameResultRecord.h"
#include "data/GateMgr.h"
#include "data/HelpSpriteInfo.h"
#include "engine/base/Strings.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;

class RecordsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        profile();
    }

    // Asks for the instance on each call, so a test that has called SetUp() again does not work
    // with a stale reference.
    static GameResultRecord& record() { return *GameResultRecord::getInstance(); }
    static HelpSpriteInfo& gods() { return *HelpSpriteInfo::getInstance(); }

    /// The counters' keys that a save leaves above 0.
    static std::string raisedKeys() {
        // The counters reach the store only with a save. Clearing them afterwards makes each call
        // report just what happened since the one before.
        profile().saveUserInfo();
        std::string keys;
        for (int number = 1; number <= 16; ++number) {
            if (store().getInt(concat("gr", number)) > 0) keys += concat(number, ' ');
        }
        record().clearAll();
        return keys;
    }
};

TEST_F(RecordsTest, ARoundIsGradedAndPaidIntoTheProfile) {
    // Each round gives what happened and the points and percentage it must earn. The third shows
    // that escapes cannot push the result below 1, while a round in which nothing happened stays
    // at 0.
    const struct {
        int left, kills, escaped, stolen, gold, points, percent;
    } rounds[] = {{100, 30, 0, 0, 200, 600, 100}, {60, 20, 5, 10, 0, 260, 55},
                  {0, 0, 3, 0, 0, 1, 1},          {0, 0, 0, 0, 0, 0, 0},
                  {100, 0, 1, 0, 0, 396, 99},     {100, 0, 0, 5, 0, 380, 85}};
    for (const auto& round : rounds) {
        // Only the round is reset here; the sums run on through all six.
        record().clearRound();
        record().setRoundTreasureLeft(round.left);
        for (int i = 0; i < round.kills; ++i)
            record().addKill(NpcKind::Swabby, weapon::kKrakenKing, 0);
        for (int i = 0; i < round.escaped; ++i) record().addRoundVorgleEscaped();
        record().addRoundTreasureStolen(round.stolen);
        record().addBombKill(round.gold);
        record().calculateRoundResult();
        EXPECT_EQ(record().getRoundPoint(), round.points);
        EXPECT_EQ(record().getRoundGoodPercent(), round.percent) << round.points;
    }
    // The 500 of a new player plus the 200 from the first round. The points are the sum of the
    // column: 600 + 260 + 1 + 0 + 396 + 380 = 1637.
    EXPECT_EQ(wallet().getCurrGold(), 700);
    EXPECT_EQ(standing().getUserPoint(), 1637);
    EXPECT_EQ(record().getSumPoint(), 1637);
    EXPECT_EQ(record().getSumGold(), 200);
}

TEST_F(RecordsTest, EachKillRaisesTheCountersOfItsKindAndWeapon) {
    using namespace weapon;
    // Kind 1 with kKrakenKing raises only 16, the counter shared by all these kills. Whatever else
    // a row lists therefore comes from its kind or its weapon.
    const std::tuple<int, WeaponId, const char*> kills[] = {
        {1, kKrakenKing, "16 "},          {6, kSeaStallion, "2 13 16 "}, {10, kHelmSix, "3 10 16 "},
        {11, kSergeantShell, "7 14 16 "}, {12, kKrakenKing, "9 16 "},    {13, kKrakenKing, "8 16 "},
        {15, kKrakenKing, "11 16 "}};
    for (const auto& [kind, weaponId, keys] : kills) {
        record().addKill(NpcKind{kind}, weaponId, 0);
        EXPECT_EQ(raisedKeys(), keys);
    }
    // Beyond what the kind and the weapon raise, a head kill adds counters of its own.
    record().addHeadKill(NpcKind::RivetShark, weapon::kSeaStallion, 0);
    EXPECT_EQ(raisedKeys(), "1 2 10 15 16 ");
    record().addBombKill(0);
    record().addIceFrozen();
    EXPECT_EQ(raisedKeys(), "4 6 16 ");
    record().addBurnKill(0);
    EXPECT_EQ(raisedKeys(), "12 16 ");
}

TEST_F(RecordsTest, HeadKillsOfManySessionsWinTheirAchievement) {
    // One short of the goal, so the single kill after the reload decides.
    for (int i = 0; i < 2499; ++i) record().addHeadKill(NpcKind::Swabby, weapon::kKrakenKing, 0);
    profile().saveUserInfo();
    SetUp();
    // Leaves the earlier kills out of the current round, otherwise the award for 50 in one game
    // would be reached as well.
    record().clearRound();
    EXPECT_FALSE(record().isHead2500Finished());
    record().addHeadKill(NpcKind::Swabby, weapon::kKrakenKing, 0);
    EXPECT_TRUE(record().isHead2500Finished());
    EXPECT_FALSE(record().isHead50OneGameFinished());
    EXPECT_EQ(record().getSumHeadKilled(), 2500);
}

TEST_F(RecordsTest, TheGoldListenerMayChangeTheAmountWhileItLives) {
    Node* hud = scene().addChild(make<Node>());
    // The amount is passed by reference, so the listener can change what is credited: 10 becomes
    // 20. Once its node is gone, the 1 is added as it is, which makes 21.
    record().setRoundGoldListener({hud, [](int& gold) { gold *= 2; }});
    record().addRoundGetGold(10);
    hud->removeFromParent();
    record().addRoundGetGold(1);
    EXPECT_EQ(record().getRoundGetGold(), 21);
}

TEST_F(RecordsTest, GodsGrowWithTheirLevel) {
    // The order must follow the numbers of GodKind, because a god's number is the index.
    const float cooldownsAtTen[] = {9.5f, 4.7f, 14.2f, 9.5f, 10.2f};
    for (const GodKind god : kGodKinds) {
        gods().setSpriteLevel(god, 9);
        // Taken at level 9 as the promise for level 10; after the step up it must equal the
        // current time exactly, since the player has been shown it.
        const float promised = gods().getHelpDef(god).getNextCdTime();
        gods().addSpriteLevel(god);
        EXPECT_FLOAT_EQ(promised, cooldownsAtTen[static_cast<int>(god)]);
        EXPECT_EQ(gods().getHelpDef(god).getCurrCdTime(), promised);
    }
    EXPECT_EQ(gods().getHelpDef(GodKind::Light).power(), 35);
    EXPECT_EQ(gods().getHelpDef(GodKind::Tree).power(), 1);
    const HelpSpriteDef light{GodKind::Light, 4};
    EXPECT_EQ(light.getLightCurrNpcNum(), 2);
    // The next number belongs to level 5, so the light reaches one more enemy there than the 2 of
    // level 4.
    EXPECT_EQ(light.getLightNextNpcNum(), 3);
}

TEST_F(RecordsTest, TwoGodsCanBeChosenAndAreRemembered) {
    gods().setSpriteUnlock(GodKind::Evil);
    gods().setSelectIndex(GodKind::Tree);
    // While one of the two places is free, no god is named; with both taken, the answer below is
    // Tree.
    EXPECT_EQ(gods().getCanSelectSprite(), GodKind::None);
    gods().setSelectIndex(GodKind::Evil);
    // Both places are taken, so Fire finds none and the two chosen gods stay.
    gods().setSelectIndex(GodKind::Fire);
    gods().setHelpUnselected(GodKind::Fire);
    EXPECT_TRUE(logged("no sprite position"));
    EXPECT_EQ(gods().getCanSelectSprite(), GodKind::Tree);

    gods().setHelpUnselected(GodKind::Tree);
    profile().saveUserInfo();
    SetUp();
    // Evil keeps the second place. The gap that Tree left is saved as None and not closed up.
    EXPECT_THAT(gods().getSelectIndex(), ElementsAre(GodKind::None, GodKind::Evil));
    EXPECT_TRUE(gods().isSpriteUnlock(GodKind::Evil));
}
