/*
 * Runs battles through `Fighter` and prints a result for each, either a single one or a whole
 * campaign. The campaign goes gate by gate: enter, fight, note the record, leave by the victory or
 * the defeat pages with a visit to the shop where due, then print. One flag tells the next try
 * whether the game is already in its battle or has to be led there from the map.
 */
#include "drive/bot/Campaign.h"

#include <nlohmann/json.hpp>

#include "battle/NpcTasker.h"
#include "data/GameResultRecord.h"
#include "data/GateMgr.h"
#include "drive/Errors.h"
#include "drive/Reports.h"
#include "drive/Wayfinding.h"
#include "drive/bot/Fighter.h"
#include "drive/bot/Shopper.h"
#include "engine/base/Strings.h"

using namespace engine;
using Json = nlohmann::ordered_json;

namespace drive {
namespace {

constexpr int kMostTries = 40;
constexpr int kThewForAGate = 5;
/// The menu tops the stamina up a little after it opens.
constexpr float kTopUpSeconds = 5;
constexpr float kSettleSeconds = 1;

// The gate is the one loaded at the time of the call, so this must run before the player moves on.
Json report(Outcome outcome, double seconds) {
    const char* result = outcome == Outcome::Won    ? "won"
                         : outcome == Outcome::Lost ? "lost"
                                                    : "open";
    return {{"gate", waves().getGateId()}, {"result", result}, {"seconds", std::lround(seconds)}};
}

Json settled(Player& player, Outcome outcome, double start) {
    // Made before the wait below, so the seconds count the fight and not the page that drops in.
    Json said = report(outcome, player.seconds() - start);
    // The victory page drops in, and is ready for a tap when the command is over.
    if (outcome == Outcome::Won) player.wait(kSettleSeconds);
    return said;
}

Json fightAndReport(Player& player, const Skill& skill) {
    const double start = player.seconds();
    return settled(player, Fighter(player, skill).fight(), start);
}

// Holds the player by reference, so the player must outlive it; the skill is its own copy.
class Voyage {
public:
    Voyage(Player& player, const Skill& skill) : m_player(player), m_skill(skill) {}

    void sail() {
        for (int gate = progress().getCurrGateNum(); gate <= Progress::kGateCount; ++gate) {
            // A lost try repeats the gate. The loop body runs only after a loss, so the 40th loss
            // is the one that throws.
            for (int attempt = 1; !tryGate(gate, attempt); ++attempt) {
                if (attempt == kMostTries) throw Failure(concat("the bot cannot win gate ", gate));
            }
        }
    }

private:
    bool tryGate(int gate, int attempt) {
        // The flag is spent as it is read: it spares only the first try at the next gate, and a
        // retry after a defeat enters from the map.
        if (!std::exchange(m_inBattle, false)) enter(gate);
        Json report = fightAndReport(m_player, m_skill);
        const GameResultRecord& record = *GameResultRecord::getInstance();
        report["try"] = attempt;
        // Read before the pages are left, because the tap on the next button may start another
        // battle.
        report["gold"] = record.getRoundGetGold();
        report["stolen"] = record.getRoundTreasureStolen();
        const bool won = report["result"] == "won";
        report["bought"] = won ? afterVictory(gate) : afterDefeat();
        // Printed last, since what was bought is known only after the shop.
        printResult(report);
        return won;
    }

    void enter(int gate) {
        // Stamina that is at its maximum skips the relaunch even when it is below 5.
        if (wallet().getCurrThew() < kThewForAGate && !wallet().isMaxThew()) {
            m_player.relaunch(1);
            goToMenu(m_player);
            m_player.wait(kTopUpSeconds);
        }
        enterGate(m_player, gate);
    }

    WeaponId afterVictory(int gate) {
        const bool isLast = gate == Progress::kGateCount;
        // The next button is a shortcut past the map, taken only when there is another gate and
        // nothing to buy.
        m_inBattle = !isLast && !Shopper::wantsSomething();
        tapThroughDoor(m_player, m_inBattle ? "nextbutton.png" : "backbutton.png");
        // Either the next battle is on or the last gate is won, and neither calls for the shop.
        if (m_inBattle || isLast) return weapon::kNone;
        m_player.wait(kSettleSeconds);
        tapThroughDoor(m_player, "shopgatebutton.png");
        return shopAndLeave();
    }

    /// Declines the revival and the sale, after which the game opens the shop by itself.
    WeaponId afterDefeat() {
        const auto shows = [this](const Target& target) { return m_player.look().shows(target); };
        for (const double end = m_player.seconds() + Player::kPatience; !shows(kShop);) {
            if (m_player.seconds() > end) throw Failure("the defeat does not lead to the shop");
            // The button must show both before and after a second's wait, so one that is just
            // dropping in or leaving is not tapped.
            const bool isOffered = shows("closebutton");
            m_player.wait(kSettleSeconds);
            if (isOffered && shows("closebutton")) m_player.tap("closebutton");
        }
        m_player.wait(2 * kSettleSeconds);
        return shopAndLeave();
    }

    // The picture that proves the shop is open is also the button that leaves it.
    WeaponId shopAndLeave() {
        const WeaponId bought = Shopper(m_player).shop();
        tapThroughDoor(m_player, kShop);
        return bought;
    }

    Player& m_player;
    Skill m_skill;
    /// The victory page has led straight into the next gate.
    bool m_inBattle = false;
};

}  // namespace

void fightBattle(Player& player, const Skill& skill) {
    printResult(fightAndReport(player, skill));
}

// If the time runs out first, the result reads "open" and the battle goes on.
void fightBattleFor(Player& player, const Skill& skill, double seconds) {
    const double start = player.seconds();
    printResult(settled(player, Fighter(player, skill).fightFor(seconds), start));
}

void playCampaign(Player& player, const Skill& skill) {
    Voyage(player, skill).sail();
}

}  // namespace drive
