// The ranges that the rules of battle and the shop's page demand of the campaign's data files.
#include <set>

#include "core/Resources.h"
#include "data/GateMgr.h"
#include "enemies/RoleFactory.h"
#include "engine/base/Strings.h"
#include "engine/drawing/SpriteFrameCache.h"
#include "engine/files/Files.h"
#include "support/GameTest.h"

using namespace engine;
using enum GameType;
using enum NpcKind;

namespace {

// Gates with an id up to this one are held to the stricter rules for lessons at the end of
// EveryGateKeepsToTheRanges.
constexpr int kLessonGates = 4;
constexpr int kChapterGates = 10;
/// The bosun introduces kind n with this string and n.
constexpr int kIntroductions = 100;

// Gathers the kinds a wave names outright in spec and those it can draw from its pool. Pool counts
// play no part here, and a kind listed twice appears once.
std::set<NpcKind> kindsOf(const NpcGenInfo& wave) {
    std::set<NpcKind> kinds(wave.spec.begin(), wave.spec.end());
    for (const NpcGenInfo::GenDef& entry : wave.pool) kinds.insert(entry.kind);
    return kinds;
}

// The union over all waves of the gate. A kind that is already in the set simply stays behind in
// the temporary that merge empties.
std::set<NpcKind> kindsOf(const GateInfo& gate) {
    std::set<NpcKind> kinds;
    for (const NpcGenInfo& wave : gate.waves) kinds.merge(kindsOf(wave));
    return kinds;
}

bool hasBoss(const NpcGenInfo& wave) {
    return std::ranges::any_of(
        kindsOf(wave), [](NpcKind kind) { return kind == Inkbeard || standsInBossRow(kind); });
}

// The pool's count for this kind, or 0 if the pool has no entry for it. Kinds placed through spec
// are not counted.
int pooled(const NpcGenInfo& wave, NpcKind kind) {
    const auto entry = std::ranges::find(wave.pool, kind, &NpcGenInfo::GenDef::kind);
    return entry == wave.pool.end() ? 0 : entry->count;
}

// Checks one wave by itself; the type of its gate decides which kinds it may send. The checks are
// EXPECTs, so one run reports every broken rule of a wave. The kinds listed in spec are part of
// the total: six of them in a wave of five fail.
void expectSoundWave(const NpcGenInfo& wave, GameType type) {
    EXPECT_GT(wave.total, 0);
    EXPECT_LE(std::ssize(wave.spec), wave.total);
    for (const NpcKind kind : kindsOf(wave)) {
        EXPECT_TRUE(isKindAdmitted(kind, type)) << static_cast<int>(kind);
        EXPECT_TRUE(kind != Pumpkin || type == DeliverPumpkins);
    }
    for (const int tip : wave.tips) EXPECT_NE(langString(tip), "") << tip;
    EXPECT_TRUE(wave.bon1 == weapon::kNone || weapon::isFirearm(wave.bon1));
    // Two truths are compared, so a bonus is either fully described or wholly off. A bontime of 10
    // with a bonrate of 0 fails, and so does a bontime of 0 beside a box type and a rate of 50.
    EXPECT_EQ(wave.bontime > 0, !wave.bontype.empty() && wave.bonrate > 0 && wave.bonrate <= 100);
    for (const BonusType box : wave.bontype) EXPECT_LE(box, BonusType::Bullets);
}

void expectSoundWaves(GateInfo& gate) {
    gate.resume();
    // Asserted, not expected, because back() below needs at least one wave.
    ASSERT_GE(gate.waves.size(), 2u);
    EXPECT_EQ(gate.durations.size(), gate.waves.size());
    for (const int seconds : gate.durations) EXPECT_GT(seconds, 2);
    for (const NpcGenInfo& wave : gate.waves) {
        expectSoundWave(wave, gate.type);
        // Ties are allowed: totals of 10, 30, 30 pass, while 10, 40, 30 fail at the second wave.
        EXPECT_LE(wave.total, gate.waves.back().total) << "a gate ends on its largest wave";
    }
}

// Checks that the gate's waves can supply the count or the gold its type asks for. The two
// defending types return at once, as no target is checked for them. The target is asserted to be
// positive before it is used as a divisor in the remainder below.
void expectReachableTarget(const GateInfo& gate) {
    if (gate.type == DefendTreasure || gate.type == DefendDiamondBoat) return;
    ASSERT_GT(gate.typenum, 0);
    if (gate.type == RobGold) {
        // A tenth of the gold is left as slack: if the waves give 1000 in all, the target may be
        // 900 at most.
        EXPECT_LE(gate.typenum, 0.9 * gate.getSumGiveGold(NpcLoader::loadGameRecords()));
        return;
    }
    // The target must divide 100 evenly. 20 passes with steps of 5, 30 leaves a remainder of 10
    // and fails, and a target above 100 fails as well.
    EXPECT_EQ(100 % gate.typenum, 0) << "the bar would empty before the count is reached";
    int available = gate.getSumNpcNum();
    // Other enemies do not help to deliver pumpkins, so the sum over all kinds is replaced by the
    // pumpkins in the pools.
    if (gate.type == DeliverPumpkins) {
        available = 0;
        for (const NpcGenInfo& wave : gate.waves) available += pooled(wave, Pumpkin);
    }
    // Strictly greater, so that at least one may be missed: a target of 20 needs 21.
    EXPECT_GT(available, gate.typenum);
}

/// A longer bar never stands for less.
template <class Def, class Value>
void expectTruthfulBars(const std::map<WeaponId, Def>& items, int ItemDef::*bar, Value value) {
    // Compares every item with every other in both directions. Bars of 5 and 3 with values of 20
    // and 30 fail; equal bars may stand for different values. Each bar length also needs its own
    // picture, such as linenum5.png for 5.
    for (const auto& [id, item] : items) {
        EXPECT_TRUE(spriteFrames().find(concat("linenum", item.*bar, ".png"))) << id;
        for (const auto& [otherId, other] : items) {
            EXPECT_FALSE(item.*bar > other.*bar && value(id, item) < value(otherId, other))
                << id << " against " << otherId;
        }
    }
}

using CampaignDataTest = GameTest;

}  // namespace

TEST_F(CampaignDataTest, EveryGateKeepsToTheRanges) {
    ASSERT_EQ(std::ssize(progress().getGates()), Progress::kGateCount);
    for (GateInfo& gate : progress().getGates()) {
        SCOPED_TRACE(concat("gate ", gate.id));
        expectSoundWaves(gate);
        expectReachableTarget(gate);
        // Holds in both directions: gates 10, 20 and so on must be marked as boss gates, and no
        // other gate may be.
        EXPECT_EQ(gate.boss, gate.id % kChapterGates == 0);
        EXPECT_TRUE(!gate.boss || (gate.type == DefendTreasure && hasBoss(gate.waves.back())));
        if (gate.id > kLessonGates) continue;
        // Nothing may lose a lesson's gate, or talk over the lesson.
        EXPECT_EQ(gate.type, DefendTreasure);
        EXPECT_FALSE(kindsOf(gate).contains(Kaboomer) || kindsOf(gate).contains(RedEye));
        EXPECT_TRUE(gate.waves[0].tips.empty() && gate.waves[0].bon1 == weapon::kNone);
    }
    ASSERT_GE(progress().getEndlessNum(), 12);
    for (int stage = 0; stage < progress().getEndlessNum(); ++stage) {
        SCOPED_TRACE(concat("endless record ", stage));
        GateInfo& gate = *progress().getEndlessInfo(stage);
        expectSoundWaves(gate);
        // For the scaling, 2 × 0.9 = 1.8 still holds a whole enemy, whereas 1 × 0.9 = 0.9 does
        // not; hence the minimum of two.
        for (const NpcGenInfo& wave : gate.waves) {
            // Shifted by three, a kind must stay an enemy and no boss; scaled by 0.9, present.
            for (const auto& [kind, count] : wave.pool)
                EXPECT_TRUE(kind >= Ducky && kind <= BaronFlyfish && count >= 2);
        }
    }
    // Stands last so that anything logged up to this point, over all gates and endless records,
    // fails the test.
    EXPECT_EQ(log, std::vector<std::string>());
}

// Reads the raw text, because the parsed lists cannot show the mistake: parseIntFromString drops a
// last number that no comma follows, so "3,5,7" would quietly become 3 and 5.
TEST_F(CampaignDataTest, EveryCommaListEndsWithAComma) {
    for (const char* file :
         {"gate1", "gate2", "gate3", "gate4", "gate5", "gate6", "gate7", "endless"}) {
        const std::string text = readFile(concat("vorgle/gate/", file, ".xml")).value();
        for (const char* close : {"</npcspec>", "</tip>", "</bontype>"}) {
            // Looks at the character just before each closing tag. An element with nothing in it
            // fails too, since that character is then the '>' of its opening tag.
            for (auto at = text.find(close); at != text.npos; at = text.find(close, at + 1))
                EXPECT_EQ(text[at - 1], ',') << file << ": " << text.substr(at - 20, 30);
        }
    }
}

TEST_F(CampaignDataTest, EveryKindHasItsRecordAndItsBookText) {
    const NpcDataMap records = NpcLoader::loadGameRecords();
    for (const NpcKind kind : allKinds())
        EXPECT_NE(findNpcData(records, kind), nullptr) << concat("npc", kind);
    // The last page number is bookPageCount() itself, so one more page than that count is checked,
    // each in both languages.
    for (int page = 0; page <= bookPageCount(); ++page) {
        for (const char* language : {"", "_en"}) {
            const std::string text = concat("vorgle/intro/introtxt", page, language, ".png");
            EXPECT_TRUE(fileExists(text)) << text;
        }
    }
}

// Walks the gates in playing order and carries met and lastSpecial from one to the next, so moving
// a gate in the data can break a later one.
TEST_F(CampaignDataTest, KindsAreIntroducedOneAtATimeAndSpecialGamesVary) {
    std::set<NpcKind> met;
    std::map<GameType, int> games;
    GameType lastSpecial = DefendTreasure;
    for (const GateInfo& gate : progress().getGates()) {
        SCOPED_TRACE(concat("gate ", gate.id));
        std::set<int> tips;
        for (const NpcGenInfo& wave : gate.waves) tips.insert(wave.tips.begin(), wave.tips.end());
        const std::size_t metBefore = met.size();
        for (const NpcKind kind : kindsOf(gate)) {
            const bool isNew = met.insert(kind).second;
            // The introduction must come exactly when the kind is new. Kind 7 needs tip 107 in
            // some wave of the first gate that sends it, and tip 107 may not return in a later
            // gate that sends it again.
            EXPECT_EQ(tips.contains(kIntroductions + static_cast<int>(kind)), isNew);
        }
        EXPECT_LE(met.size(), metBefore + 1);
        ++games[gate.type];
        if (gate.type == DefendTreasure) continue;
        // Compares with the last special gate, however many DefendTreasure gates lie between. The
        // starting value, DefendTreasure, never reaches this line as a gate's type, so the first
        // special gate passes.
        EXPECT_NE(std::exchange(lastSpecial, gate.type), gate.type);
    }
    EXPECT_EQ(games.size(), 6u);
    EXPECT_GT(games[DefendTreasure], Progress::kGateCount / 2);
}

// A kind that no gate sends is drawn, written up in the book and never seen: when a new kind is
// all that fails here, it still wants the gate where it first shows.
TEST_F(CampaignDataTest, EveryKindIsMetInSomeGate) {
    std::set<NpcKind> met;
    for (const GateInfo& gate : progress().getGates()) met.merge(kindsOf(gate));
    for (const NpcKind kind : allKinds())
        EXPECT_TRUE(met.contains(kind)) << "no gate sends kind " << static_cast<int>(kind);
}

TEST_F(CampaignDataTest, ThePropertyBarsTellTheTruthAndPricesFitTheirLabels) {
    loadMenuResources();
    std::map<WeaponId, WeaponDef> firearms;
    std::map<WeaponId, SupplyDef> bombs;
    for (const WeaponType type : GameCoreStatus::kLoadoutTypes) {
        for (const WeaponId id : GameCoreStatus::getWeaponRange(type).ids()) {
            const ItemDef& item = *arsenal().getItemById(id);
            EXPECT_TRUE(item.cost <= 999'999 && item.coin <= 999) << id;
            if (weapon::isFirearm(id)) firearms[id] = *arsenal().getWeaponById(type, id);
            if (type == WeaponType::Bomb) bombs[id] = *arsenal().getBombById(id);
        }
    }
    // A bar is judged by the damage of a whole shot: these two guns count four pellets, so a
    // damavalue of 10 is compared as 40.
    expectTruthfulBars(firearms, &ItemDef::damalevel, [](WeaponId id, const WeaponDef& gun) {
        const int pellets = id == weapon::kBigTuba || id == weapon::kPufferPuff ? 4 : 1;
        return pellets * gun.damavalue;
    });
    expectTruthfulBars(firearms, &ItemDef::magalevel,
                       [](WeaponId, const WeaponDef& gun) { return gun.magachange; });
    expectTruthfulBars(bombs, &ItemDef::damalevel, [](WeaponId id, const SupplyDef& bomb) {
        const int fires = id == weapon::kTikiInferno ? 4 : 1;
        return fires * bomb.damavalue;
    });
}
