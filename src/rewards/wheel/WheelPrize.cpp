/*
 * Picks a prize by its number in the visit and hands it to the player. Number 1 has a draw of its
 * own, 2 to 4 use the low draw, 5 to 11 the middle one and 12 onwards the top one. The low and
 * middle draws may come up empty when the player already has what was rolled, and `draw` then
 * gives diamonds instead.
 */
#include "rewards/wheel/WheelPrize.h"

#include <optional>
#include <vector>

#include "data/GateMgr.h"
#include "data/HelpSpriteInfo.h"
#include "data/WeaponTable.h"
#include "engine/base/Random.h"

using namespace engine;

namespace {

using Kind = WheelPrize::Kind;
using MaybePrize = std::optional<WheelPrize>;

constexpr int kLastLowPrize = 4;
constexpr int kLastMiddlePrize = 11;
constexpr int kStock = 5;
constexpr WheelPrize kFewDiamonds{Kind::Diamonds, 20};
/// Also stands in for a prize that the player has no use for.
constexpr WheelPrize kManyDiamonds{Kind::Diamonds, 100};

/// A god of `level`, for gods who have not passed `offeredUpTo`.
struct GodOffer {
    // `offeredUpTo` is inclusive and lies below `level` in each offer, so a god won is always a
    // step up: the strong offer takes gods of levels 0 to 3 to level 5.
    int level;
    int offeredUpTo;
};
constexpr GodOffer kNewGod{1, 0};
constexpr GodOffer kStrongGod{5, 3};
constexpr GodOffer kMightyGod{10, 8};

// The limit itself does not pass: of the values 0 to 99, a limit of 50 lets 49 through and a limit
// of 20 lets 79 through.
bool rollAbove(int limit) {
    return randomBelow(100) > limit;
}

MaybePrize oneOf(const std::vector<WheelPrize>& prizes) {
    if (prizes.empty()) return std::nullopt;
    return prizes[randomBelow(static_cast<int>(prizes.size()))];
}

// The range must hold at least one wheel prize, as there is no empty case here.
WheelPrize drawStock(Kind kind, WeaponRange range) {
    const std::vector<WeaponId> items = weapon::wheelPrizes(range);
    return {kind, kStock, items[randomBelow(static_cast<int>(items.size()))]};
}

WheelPrize drawHelpItems() {
    return drawStock(Kind::HelpItems, weapon::kHelpItems);
}

MaybePrize drawWeapon() {
    std::vector<WheelPrize> prizes;
    for (const WeaponRange range : {weapon::kGuns, weapon::kPistols}) {
        for (const WeaponId id : weapon::wheelPrizes(range)) {
            if (!arsenal().isWeaponUnlock(id)) prizes.push_back({.kind = Kind::Weapon, .item = id});
        }
    }
    return oneOf(prizes);
}

MaybePrize drawGod(GodOffer offer) {
    std::vector<WheelPrize> prizes;
    for (GodKind god : kGodKinds) {
        if (HelpSpriteInfo::getInstance()->getSpriteLevel(god) > offer.offeredUpTo) continue;
        prizes.push_back({.kind = Kind::God, .amount = offer.level, .god = god});
    }
    return oneOf(prizes);
}

// About 49% weapon, 25% help items and 26% new god. An empty pick is not rolled again.
MaybePrize drawLow() {
    if (rollAbove(50)) return drawWeapon();
    return rollAbove(50) ? drawHelpItems() : drawGod(kNewGod);
}

MaybePrize drawMiddle() {
    if (rollAbove(50)) return drawGod(kNewGod);
    return rollAbove(20) ? drawGod(kStrongGod) : drawHelpItems();
}

// No roll comes before the gods: while any god is at level 8 or below, the prize is a god.
WheelPrize drawTop() {
    if (const MaybePrize god = drawGod(kMightyGod)) return *god;
    return rollAbove(50) ? kManyDiamonds : drawHelpItems();
}

}  // namespace

WheelPrize WheelPrize::draw(int number) {
    if (number == 1) return rollAbove(50) ? drawStock(Kind::Bombs, weapon::kBombs) : kFewDiamonds;
    if (number > kLastMiddlePrize) return drawTop();
    return (number > kLastLowPrize ? drawMiddle() : drawLow()).value_or(kManyDiamonds);
}

void WheelPrize::grant() const {
    switch (kind) {
        case Kind::Diamonds: wallet().buyCoin(amount); return wallet().buyGold(0);
        case Kind::God: return HelpSpriteInfo::getInstance()->setSpriteLevel(god, amount);
        case Kind::Bombs:
        // Stock alone would leave the item locked, so these kinds go on to the unlock that a
        // weapon gets.
        case Kind::HelpItems: arsenal().addStock(item, amount); [[fallthrough]];
        case Kind::Weapon: return arsenal().setWeaponUnlock(item);
    }
}
