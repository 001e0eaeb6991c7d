/*
 * Drives the player through the screens and the battle that the benchmark times. Each method
 * starts where the one before it left the game, and the pauses leave every large screen showing
 * for a while.
 */
#include "bench/Tour.h"

#include "data/GateMgr.h"
#include "drive/Wayfinding.h"
#include "drive/bot/Fighter.h"
#include "engine/base/Random.h"

using namespace drive;
using namespace engine;

namespace bench {
namespace {

constexpr float kLookSeconds = 1;
constexpr int kSeed = 1;

/// The best firearms, a stock of fire bombs, and the gods of fire and lightning.
const std::map<std::string, std::string> kProfile{
    {"gold", "900"}, {"thew", "60"}, {"num", "70"},  {"w1", "1"},  {"p1", "1"},  {"p3", "27"},
    {"b33", "99"},   {"hp_0", "10"}, {"hp_1", "10"}, {"hs1", "0"}, {"hs2", "1"},
};

LaunchOptions withProfileIn(const TemporaryFolder& folder, LaunchOptions options) {
    // `m_folder` is declared before `m_player`, so it exists when its path is read here and
    // outlives the player that uses it.
    options.dataDir = folder.path;
    return options;
}

}  // namespace

// The profile and the clock's starting date and time are fixed, so that runs start alike.
Tour::Tour(LaunchOptions options, RunKind kind)
    : m_player(withProfileIn(m_folder, std::move(options)), VirtualClock({2026, 3, 1}, 12, 0, 0),
               kProfile, kind) {}

void Tour::browse() {
    goToMenu(m_player);
    tapThroughDoor(m_player, "vorgledict");
    for (int page = 0; page < 3; ++page) {
        m_player.tap("nextpage.png");
        m_player.wait(kLookSeconds);
    }
    tapThroughDoor(m_player, "shopgobutton.png");
    m_player.wait(kLookSeconds);
    tapThroughDoor(m_player, "menushop");
    for (const char* tab : {"shoptitle2", "shoptitle3", "shoptitle4"}) {
        // The pause comes before the tap, so the page that the shop opens with is looked at too.
        m_player.wait(kLookSeconds);
        m_player.tap(tab);
    }
    tapThroughDoor(m_player, "shopmenbutton.png");
    m_player.wait(kLookSeconds);
}

void Tour::enterGate(int gate) {
    drive::enterGate(m_player, gate);
    // Loading has taken any number of steps, and the battle should not depend on that.
    seedRandom(kSeed);
}

void Tour::fight() {
    Skill bomber = kSkilled;
    bomber.bombInterval = 3;
    bomber.crowd = 0;
    // The stock is read before the battle because the check below needs the difference: a battle
    // won with the stock unchanged still fails, as its figures would lack the bombs.
    const int stock = arsenal().getStock(weapon::kHotSauce);
    if (Fighter(m_player, bomber).fight() != Outcome::Won) throw Failure("the battle was lost");
    if (arsenal().getStock(weapon::kHotSauce) == stock) throw Failure("no bomb was thrown");
}

void Tour::leaveVictoryPage() {
    m_player.wait(kLookSeconds);
    tapThroughDoor(m_player, "backbutton.png");
}

}  // namespace bench
