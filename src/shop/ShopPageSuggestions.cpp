// Which locked weapon to put in front of the player: one that suits how far they have come.
#include <limits>
#include <span>

#include "data/GateMgr.h"
#include "engine/base/Random.h"
#include "shop/ShopPage.h"

using namespace weapon;

namespace {

// A weapon and the gates at which it may be suggested, both ends included. Without a last gate it
// stays eligible from its first gate on.
struct Candidate {
    WeaponId id;
    int firstGate;
    int lastGate = std::numeric_limits<int>::max();
};

constexpr int kFirstGate = 4;
constexpr int kFirstSupplyGate = 6;
/// With exactly this many favourites left, nothing else is considered.
constexpr std::size_t kEnoughFavourites = 3;

constexpr Candidate kFavourites[]{
    {kHelmSix, 16}, {kPearlSpitter, 16}, {kPufferPuff, 10}, {kSharkRocket, 20}};
constexpr Candidate kOtherGuns[]{{kBambooRattler, kFirstGate, 22},
                                 {kSwordfish, kFirstGate, 22},
                                 {kPineapplePopper, kFirstGate, 22},
                                 {kThunderEel, 33},
                                 {kLavaDragon, 22}};

// Appends to the choice, so calls can be chained. With one of the two best guns owned it adds
// nothing, which leaves supplies as the only possible suggestion.
void addGuns(std::vector<WeaponId>& choice, std::span<const Candidate> candidates) {
    // Whoever owns one of the two best needs no other.
    if (arsenal().isWeaponUnlock(kKrakenKing) || arsenal().isWeaponUnlock(kTidalWhale)) return;
    const int gate = progress().getCurrGateNum();
    for (const auto& [id, firstGate, lastGate] : candidates) {
        if (gate >= firstGate && gate <= lastGate && !arsenal().isWeaponUnlock(id)) {
            choice.push_back(id);
        }
    }
}

// Adds locked bombs and help items whose half-price time is still running; before gate 6 there are
// none.
void addSuppliesOnSale(std::vector<WeaponId>& choice) {
    if (progress().getCurrGateNum() < kFirstSupplyGate) return;
    for (const WeaponRange range : {kBombs, kHelpItems}) {
        for (const WeaponId id : range.ids()) {
            if (!arsenal().isWeaponUnlock(id) && arsenal().getWeaponHalfSellTimeLeft(id) > 0) {
                choice.push_back(id);
            }
        }
    }
}

// Gathers candidates and draws one at random. At gate 16 with all favourites locked, three
// qualify, since `kSharkRocket` waits for gate 20, and the draw is among those three. At gate 20
// all four qualify, so the other guns join, and the supplies too if asked for.
WeaponId suggest(bool withSupplies) {
    std::vector<WeaponId> choice;
    addGuns(choice, kFavourites);
    if (choice.size() != kEnoughFavourites) {
        addGuns(choice, kOtherGuns);
        if (withSupplies) addSuppliesOnSale(choice);
    }
    // The empty case is settled first, so `randomBelow` is never given 0.
    return choice.empty() ? kNone : choice[engine::randomBelow(static_cast<int>(choice.size()))];
}

}  // namespace

WeaponId ShopPage::getSuggestWeapon() {
    return suggest(true);
}

WeaponId ShopPage::getSuggestShootWeapon() {
    return suggest(false);
}
