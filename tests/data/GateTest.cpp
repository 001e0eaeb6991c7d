/*
 * Checks how gates, their waves and the enemy records are read from XML, and how a gate then hands
 * out its enemies. Most tests turn a fragment into a GateInfo with load(). A gate that is read
 * holds only pools, so resume() or resumeWithRate() must run before enemies are drawn, and it
 * fills the counts anew for each battle. Damaged or absent values are expected to fall back to
 * defaults, in part with a line in the log.
 */
#include <gmock/gmock.h>

#include <set>

#include "data/GateLoader.h"
#include "data/GateMgr.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;

class GateTest : public EngineTest {
protected:
    // Wraps the contents in a single gate, so a test writes only what lies inside it. at(0) throws
    // if the loader yields no gate.
    GateInfo load(const std::string& contents) {
        writeResource("gate.xml", "<gates><gate>" + contents + "</gate></gates>");
        std::vector<GateInfo> gates;
        GateLoader::loadGates("gate.xml", gates);
        return gates.at(0);
    }

    // Uses the wave up, hence the reference that is not const. The wave must have been resumed
    // first, and one draw past the end must give None.
    static std::vector<int> drawAll(NpcGenInfo& wave) {
        std::vector<int> kinds;
        while (wave.left > 0) kinds.push_back(static_cast<int>(wave.getNextNpc()));
        EXPECT_EQ(wave.getNextNpc(), NpcKind::None);
        return kinds;
    }
};

TEST_F(GateTest, AGateIsReadWithItsWaves) {
    const GateInfo gate = load(R"(<pos x="10.5" y="20"/><type>3</type><typenum>25</typenum>
        <pathpos><pos x="1" y="2"/><pos x="3" y="4"/></pathpos><s1>12.9</s1><s1>8</s1>
        <boss>1</boss><mapeffect>1</mapeffect><srate>1.5</srate><npcgen/>
        <npcgen><npc type="4">6</npc><tip>50,51,52</tip><bon1>17</bon1><bontime>5</bontime>
            <bonrate>30</bonrate><bontype>3,0,</bontype></npcgen>)");
    EXPECT_EQ(gate.pos, Point(10.5f, 20));
    EXPECT_THAT(gate.path, ElementsAre(Point(1, 2), Point(3, 4)));
    // Fractions are cut off and not rounded: 12.9 becomes 12.
    EXPECT_THAT(gate.durations, ElementsAre(12, 8));
    EXPECT_EQ(std::tuple(gate.type, gate.typenum, gate.boss, gate.hasFog(), gate.srate),
              std::tuple(GameType::DefendDiamondBoat, 25, true, true, 1.5f));
    // The empty npcgen counts as wave 0, so the filled one is at index 1.
    const NpcGenInfo& wave = gate.waves.at(1);
    // The file lists three tips, but a wave keeps the first two.
    EXPECT_THAT(wave.tips, ElementsAre(50, 51));
    EXPECT_EQ(std::tuple(wave.bon1, wave.bontime, wave.bonrate),
              std::tuple(weapon::kHelmSix, 5, 30));
    // The comma at the end of "3,0," adds no third entry.
    EXPECT_THAT(wave.bontype, ElementsAre(BonusType::Bullets, BonusType::Weapon));
}

TEST_F(GateTest, HolesInAGateLeaveItsDefaults) {
    GateInfo gate = load(R"(<pos y="7"/><srate/><type>9</type><npcgen><npcspec/>
        <npc>5</npc><npc type="2"/><npc type="3">-4</npc><npc type="1">1</npc></npcgen>)");
    EXPECT_EQ(gate.pos, Point(0, 7));
    EXPECT_EQ(gate.srate, 1);
    EXPECT_EQ(gate.type, GameType::DefendTreasure);
    gate.resume();
    // Of the four entries only the last one counts: the others lack a type, lack a number or have
    // a negative one.
    EXPECT_THAT(drawAll(gate.waves[0]), ElementsAre(1));
}

TEST_F(GateTest, GatesAreNumberedAcrossTheFilesThatCanBeRead) {
    writeResource("vorgle/gate/gate1.xml", "<g><gate/><gate/></g>");
    writeResource("vorgle/gate/gate2.xml", "<g><gate/><gate");
    writeResource("vorgle/gate/gate7.xml", "<g><gate><typenum>7</typenum></gate></g>");
    writeResource("vorgle/gate/endless.xml", "<g><gate/></g>");
    // Gates are numbered through from file to file, so the gap between the names gate2 and gate7
    // leaves no gap in the numbers.
    EXPECT_EQ(progress().getGateInfo(3)->typenum, 7);
    EXPECT_EQ(progress().getGateInfo(3)->id, 3);
    EXPECT_EQ(progress().getGateInfo(4), nullptr);
    EXPECT_TRUE(logged("gate2.xml is damaged"));
    EXPECT_TRUE(logged("GateLoader::load null error"));
    EXPECT_EQ(progress().getEndlessNum(), 1);
    // Endless gates have a numbering of their own, which starts at 0.
    EXPECT_EQ(progress().getEndlessInfo(0)->id, 0);
    EXPECT_EQ(progress().getEndlessInfo(-1), nullptr);
}

TEST_F(GateTest, AWaveSendsItsWholePoolAndTheSpecReplacesTheFirstDraws) {
    GateInfo gate = load(R"(<npcgen><npc type="2">3</npc><npcspec>9,9,</npcspec></npcgen>
        <npcgen><npc type="1">2</npc><npc type="5">1</npc></npcgen>)");
    // The second battle shows that drawing does not use up the pool itself: resume() brings back
    // the same enemies.
    for (int battle = 0; battle < 2; ++battle) {
        gate.resume();
        // The pool holds three enemies and the spec two, and still only three come: 9 and 9 take
        // the place of the first two draws.
        EXPECT_THAT(drawAll(gate.waves[0]), ElementsAre(9, 9, 2));
        EXPECT_THAT(drawAll(gate.waves[1]), testing::UnorderedElementsAre(1, 1, 5));
    }
}

TEST_F(GateTest, AnEndlessStageShiftsKindsAndScalesCounts) {
    GateInfo gate = load(R"(<npcgen><npc type="8">3</npc><npc type="15">1</npc></npcgen>)");
    std::set<int> kinds;
    for (int stage = 0; stage < 100; ++stage) {
        gate.resumeWithRate(0.5f);
        // Each stage scales the pool as it was read: 3 at 0.5 is 1.5, cut to 1, and the single
        // enemy of kind 15 is cut to 0. If the scaling built up from stage to stage, the total
        // would not stay at 1.
        ASSERT_EQ(gate.total, 1);
        kinds.insert(drawAll(gate.waves[0]).at(0));
    }
    // Kind 8 is shifted by up to 3 either way, giving 5 to 11. Kind 15 leaves no trace because its
    // count is 0.
    EXPECT_THAT(kinds, ElementsAre(5, 6, 7, 8, 9, 10, 11));
}

TEST_F(GateTest, EnemiesLeftAreCountedEvenPastTheLastWave) {
    EXPECT_EQ(GateInfo().getLeftNpcNum(), 0);
    GateInfo gate;
    for (const int count : {10, 12, 15}) gate.waves.emplace_back().pool = {{NpcKind::Ducky, count}};
    gate.resume();
    gate.currentWave = 1;
    gate.waves[1].left = 4;
    // The 4 left in the current wave and the 15 of the wave after it; the 10 of the first wave is
    // over.
    EXPECT_EQ(gate.getLeftNpcNum(), 19);
    // Index 3 lies past the last wave, and then what is left of that last wave is counted.
    gate.currentWave = 3;
    gate.waves[2].left = 2;
    EXPECT_EQ(gate.getLeftNpcNum(), 2);
}

TEST_F(GateTest, ANumberThatWouldOverflowTheSumsIsRefused) {
    // This is the lowest 32-bit integer, whose positive counterpart does not fit, so even negating
    // it would overflow.
    writeResource("vorgle/npc/npcdata.xml",
                  R"(<npcs><npc name="boat"><life>-2147483648</life></npc></npcs>)");
    EXPECT_EQ(NpcLoader::loadGameRecords().at("boat").life, 0);
    EXPECT_TRUE(logged("cannot be -2147483648"));
}

TEST_F(GateTest, AWaveOfHoursOrOfThousandsIsDamageAndCountsAsNothing) {
    GateInfo gate = load(R"(<s1>600</s1><s1>65536</s1>
        <npcgen><npc type="1">250</npc><npc type="2">65536</npc></npcgen>)");
    EXPECT_THAT(gate.durations, ElementsAre(600, 0));
    gate.resume();
    EXPECT_EQ(gate.total, 250);
    // ElementsAre also demands that nothing else was logged, so 600 and 250 passed without
    // complaint.
    EXPECT_THAT(log, ElementsAre("A gate cannot have a wave of 65536; using 0",
                                 "A gate cannot have a count of 65536; using 0"));
}

TEST_F(GateTest, AGatesGoldComesFromTheEnemyRecords) {
    writeResource("vorgle/npc/npcdata.xml", R"(<npcs><npc><give>99</give></npc>
        <npc name="npc1"><steal>4</steal><rspeed/></npc><npc name="npc1"><give>99</give></npc>
        <npc name="npc2"><steal>4</steal><give>10</give></npc></npcs>)");
    const NpcDataMap records = NpcLoader::loadGameRecords();
    // The record without a name is dropped, and the second npc1 does not replace the first.
    EXPECT_EQ(records.size(), 2u);
    EXPECT_EQ(records.at("npc1").rspeed, 1);
    const GateInfo gate = load(R"(<npcgen><npc type="1">2</npc><npc type="3">5</npc></npcgen>
        <npcgen><npc type="2">3</npc></npcgen>)");
    // Two npc1 give 4 each, their steal value, because their record has no give; three npc2 give
    // 10 each. That is 8 + 30 = 38, and npc3, which has no record, adds nothing.
    EXPECT_EQ(gate.getSumGiveGold(records), 38);
}
