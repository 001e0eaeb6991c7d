// What is counted in a round and over the whole career: kills, gold and treasure, the points and
// the grade that come of them, and the counters behind the achievements.
#pragma once

#include <array>

#include "data/NpcKind.h"
#include "data/WeaponId.h"
#include "engine/base/CallBackDef.h"
#include "engine/store/Store.h"

// Holds three sets of numbers with different lifetimes: `m_round` for one battle, `m_counters` for
// the achievements, and `m_sums` for career totals. The counters and sums are saved, the round is
// not. Callers report events through the add methods while a battle runs, then call
// `calculateRoundResult`, and only after that do the round's points and percentage mean anything.
class GameResultRecord {
public:
    /// Saved as "gr" and the number. Claiming an achievement lowers its counter.
    enum class Counter {
        // Numbering starts at 1 so that each value matches its saved key: `RevolverKills` is 3 and
        // is stored as "gr3". Moving or inserting an entry would attach players' saved numbers to
        // other counters.
        RoundHeadKills = 1,
        WaterGunKills,
        RevolverKills,
        // Raised by `addIceFrozen` and not by a kill.
        Frozen,
        // Nothing in this class raises it, but its place keeps `BombKills` at 6 and so at "gr6".
        Reserved,
        BombKills,
        AssassinKills,
        WitchKills,
        JumpFishKills,
        SharkKills,
        CaptainBotKills,
        BurnKills,
        SuicideKills,
        SpartanKills,
        HeadKills,
        // Must stay the last entry, because its value is also the size of `m_counters`. An entry
        // after it would index past the end of the array.
        Kills,
    };

    static GameResultRecord* getInstance();

    void addKill(NpcKind kind, WeaponId weaponId, int gold);
    void addHeadKill(NpcKind kind, WeaponId weaponId, int gold);
    /// These two count for the career, but not among the round's kills.
    void addBombKill(int gold);
    void addBurnKill(int gold);
    void addIceFrozen() { ++counter(Counter::Frozen); }
    void addRoundVorgleEscaped() { ++m_round.escaped; }
    // Adds to what was stolen before, whereas `setRoundTreasureLeft` replaces the amount.
    void addRoundTreasureStolen(int amount) { m_round.treasureStolen += amount; }
    void setRoundTreasureLeft(int amount) { m_round.treasureLeft = amount; }
    void addRoundGetGold(int gold);
    /// Hears each amount before it is added, and may change it.
    void setRoundGoldListener(engine::CallBackDef<int&> listener) { m_goldListener = listener; }

    void clearRound();
    void clearAll();
    /// Grades the round and pays its gold and points into the profile. Once for each battle.
    void calculateRoundResult();

    // Read from the counters, since `Round` has no field for head kills.
    int getRoundHeadKilled() const { return counter(Counter::RoundHeadKills); }
    int getRoundKilled() const { return m_round.kills; }
    int getRoundVorgleEscaped() const { return m_round.escaped; }
    int getRoundTreasureStolen() const { return m_round.treasureStolen; }
    int getRoundPoint() const { return m_round.points; }
    int getRoundGoodPercent() const { return m_round.goodPercent; }
    int getRoundGetGold() const { return m_round.gold; }
    int getSumKilled() const { return counter(Counter::Kills); }
    // Comes from the sums, so a claimed achievement does not lower it, unlike the `HeadKills`
    // counter.
    int getSumHeadKilled() const { return m_sums.headKills; }
    int getSumPoint() const { return m_sums.points; }
    int getSumGold() const { return m_sums.gold; }

    // Subtracts 1 because the enum starts at 1 and the array at 0: `Kills`, which is 16, is found
    // at index 15.
    int counter(Counter which) const { return m_counters[static_cast<int>(which) - 1]; }
    // Returns a reference, so callers raise, lower or reset the counter in place, with no check on
    // the new value.
    int& counter(Counter which) { return m_counters[static_cast<int>(which) - 1]; }

    // The checks below compare the counters as they stand and remember nothing. A check turns
    // false again once its counter is lowered under the limit. Three of them share `Kills`, with
    // limits of 1, 777 and 100,000.
    bool isKillFirstFinished() const { return counter(Counter::Kills) >= 1; }
    // Uses the counter that `clearRound` sets to zero, so the 50 head kills have to fall between
    // two clears.
    bool isHead50OneGameFinished() const { return counter(Counter::RoundHeadKills) >= 50; }
    bool isWaterGun100Finished() const { return counter(Counter::WaterGunKills) >= 100; }
    bool isMiniRevolver100Finished() const { return counter(Counter::RevolverKills) >= 100; }
    bool isIceFrozened500Finished() const { return counter(Counter::Frozen) >= 500; }
    bool is777Finished() const { return counter(Counter::Kills) >= 777; }
    bool isBomb2500Finished() const { return counter(Counter::BombKills) >= 2500; }
    bool isAssasin500Finished() const { return counter(Counter::AssassinKills) >= 500; }
    bool isWitch50Finished() const { return counter(Counter::WitchKills) >= 50; }
    bool isJumpFish50Finished() const { return counter(Counter::JumpFishKills) >= 50; }
    bool isShark50Finished() const { return counter(Counter::SharkKills) >= 50; }
    bool isCaptainBot50Finished() const { return counter(Counter::CaptainBotKills) >= 50; }
    bool isBurn500Finished() const { return counter(Counter::BurnKills) >= 500; }
    bool isSuicide50Finished() const { return counter(Counter::SuicideKills) >= 50; }
    bool isSpartan500Finished() const { return counter(Counter::SpartanKills) >= 500; }
    bool isHead2500Finished() const { return counter(Counter::HeadKills) >= 2500; }
    bool isVorgle100000Finished() const { return counter(Counter::Kills) >= 100'000; }

    void saveRecord(engine::Store& store) const;
    void loadRecord(const engine::Store& store);

private:
    struct Round {
        int kills = 0;
        int escaped = 0;
        int treasureStolen = 0;
        int treasureLeft = 0;
        // This and the percentage stay 0 until `calculateRoundResult` fills them.
        int points = 0;
        int goodPercent = 0;
        int gold = 0;
    };
    struct Sums {
        int headKills = 0;
        int points = 0;
        int gold = 0;
    };

    void dispachKill(NpcKind kind, WeaponId weaponId);
    int roundPoints() const;
    int roundGoodPercent() const;

    // Sixteen numbers, all starting at zero, with a place for each entry of `Counter`.
    std::array<int, static_cast<int>(Counter::Kills)> m_counters{};
    Round m_round;
    Sums m_sums;
    // Kept by both `clearRound` and `clearAll`, so a listener stays set from one round to the next
    // until another replaces it.
    engine::CallBackDef<int&> m_goldListener;
};

inline GameResultRecord& records() {
    return *GameResultRecord::getInstance();
}
