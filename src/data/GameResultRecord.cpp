/*
 * Each kill raises the career counters and then hands its gold to `addRoundGetGold`, the single
 * place where a round's gold grows. `addHeadKill` adds its own tallies and goes on through
 * `addKill`, so a head shot counts as an ordinary kill too. When the battle ends,
 * `calculateRoundResult` turns the round's figures into points and a percentage and passes them on
 * to the career sums, the wallet and the standing. `clearRound` must run between battles, since
 * nothing else here resets a single round.
 */
#include "data/GameResultRecord.h"

#include <map>

#include "core/Lookup.h"
#include "core/UserDataMgr.h"
#include "data/GateMgr.h"
#include "engine/base/Strings.h"

using namespace engine;
using Counter = GameResultRecord::Counter;

namespace {

// A kind without a row here raises no counter of its own and still counts as a kill.
const std::map<NpcKind, Counter> kKindCounters{
    {NpcKind::Clanker, Counter::SuicideKills},      {NpcKind::RivetShark, Counter::SharkKills},
    {NpcKind::StormSpartan, Counter::SpartanKills}, {NpcKind::BaronFlyfish, Counter::JumpFishKills},
    {NpcKind::DiveWitch, Counter::WitchKills},      {NpcKind::CaptainBot, Counter::CaptainBotKills},
};

const std::map<WeaponId, Counter> kWeaponCounters{
    {weapon::kSeaStallion, Counter::WaterGunKills},
    {weapon::kHelmSix, Counter::RevolverKills},
    {weapon::kSergeantShell, Counter::AssassinKills},
};

constexpr int kScorePerUnit = 10;
constexpr double kPointsPerScore = 0.4;
constexpr int kFullTreasure = 100;
constexpr int kPerfectPercent = 100;
/// For a round that ends with all its treasure but was not flawless.
constexpr int kRefilledPercent = 85;
/// For points or a percentage that would be negative.
constexpr int kConsolation = 1;

// The index starts at 0 and the keys at 1, so index 0 is saved as "gr1" and index 15 as "gr16".
std::string counterKey(std::size_t index) {
    return concat("gr", index + 1);
}

}  // namespace

GameResultRecord* GameResultRecord::getInstance() {
    return &instance<GameResultRecord>();
}

void GameResultRecord::addKill(NpcKind kind, WeaponId weaponId, int gold) {
    ++m_round.kills;
    ++counter(Counter::Kills);
    dispachKill(kind, weaponId);
    addRoundGetGold(gold);
}

void GameResultRecord::addHeadKill(NpcKind kind, WeaponId weaponId, int gold) {
    ++counter(Counter::RoundHeadKills);
    ++counter(Counter::HeadKills);
    // Kept beside the counter because claiming an achievement lowers that one, while this sum only
    // grows until `clearAll` or a load.
    ++m_sums.headKills;
    addKill(kind, weaponId, gold);
}

void GameResultRecord::addBombKill(int gold) {
    ++counter(Counter::Kills);
    ++counter(Counter::BombKills);
    addRoundGetGold(gold);
}

void GameResultRecord::addBurnKill(int gold) {
    ++counter(Counter::Kills);
    ++counter(Counter::BurnKills);
    addRoundGetGold(gold);
}

void GameResultRecord::dispachKill(NpcKind kind, WeaponId weaponId) {
    // The two lookups are independent: a `RivetShark` killed with `kSeaStallion` raises both
    // `SharkKills` and `WaterGunKills`.
    if (const Counter* which = findValue(kKindCounters, kind)) ++counter(*which);
    if (const Counter* which = findValue(kWeaponCounters, weaponId)) ++counter(*which);
}

void GameResultRecord::addRoundGetGold(int gold) {
    // The listener gets this function's own copy by reference, so it must run before the addition:
    // if it turns 10 into 20, the round gains 20.
    m_goldListener(gold);
    m_round.gold += gold;
}

void GameResultRecord::clearRound() {
    // This one counter belongs to the round but lives among the saved ones, so resetting `m_round`
    // would miss it.
    counter(Counter::RoundHeadKills) = 0;
    m_round = {};
}

void GameResultRecord::clearAll() {
    m_counters = {};
    m_sums = {};
    m_round = {};
}

void GameResultRecord::calculateRoundResult() {
    // Both results are stored first, because the lines below read the points from `m_round`. A
    // second call would pay the same gold again.
    m_round.points = roundPoints();
    m_round.goodPercent = roundGoodPercent();
    m_sums.points += m_round.points;
    m_sums.gold += m_round.gold;
    wallet().buyGold(m_round.gold);
    standing().setUserPoint(m_round.points);
}

int GameResultRecord::roundPoints() const {
    const int won = m_round.treasureLeft + m_round.kills;
    const int lost = m_round.treasureStolen + m_round.escaped;
    // With 80 treasure left, 50 kills, 20 stolen, 5 escaped and 500 gold: (130 - 25) * 10 + 500 =
    // 1550, times 0.4 gives 620. The fraction is cut off on conversion to int.
    const int points = ((won - lost) * kScorePerUnit + m_round.gold) * kPointsPerScore;
    return points < 0 ? kConsolation : points;
}

int GameResultRecord::roundGoodPercent() const {
    const bool flawless = m_round.treasureStolen == 0 && m_round.escaped == 0;
    if (flawless && m_round.treasureLeft == kFullTreasure) return kPerfectPercent;
    // Theft is not subtracted here, as it already shows in what is left: 90 left and 5 escaped
    // give 85. If 30 were stolen but boxes refilled the treasure to 100, the result would be 100
    // and is replaced by `kRefilledPercent`.
    const int percent = m_round.treasureLeft - m_round.escaped;
    if (percent < 0) return kConsolation;
    return percent < kPerfectPercent ? percent : kRefilledPercent;
}

void GameResultRecord::saveRecord(Store& store) const {
    // Only sets the values; `GateMgr::saveProfile` flushes the store afterwards.
    for (std::size_t i = 0; i < m_counters.size(); ++i) store.setInt(counterKey(i), m_counters[i]);
    store.setInt("hs", m_sums.headKills);
    store.setInt("ps", m_sums.points);
    store.setInt("gs", m_sums.gold);
}

void GameResultRecord::loadRecord(const Store& store) {
    // Replaces the counters and sums but leaves the running round's figures alone.
    for (std::size_t i = 0; i < m_counters.size(); ++i) {
        m_counters[i] = readClamped(store, counterKey(i));
    }
    m_sums = {.headKills = readClamped(store, "hs"),
              .points = readClamped(store, "ps"),
              .gold = readClamped(store, "gs")};
}
