/*
 * Draws one gift at random for a day of the streak, names its picture and pays it out. draw()
 * settles the kind, item and amount, and credit() and icon() just read them, so the prize shown
 * and the prize paid agree. Nothing here remembers a payment, so credit() must be called once per
 * gift.
 */
#include "rewards/DailyGift.h"

#include "data/GateMgr.h"
#include "data/WeaponTable.h"
#include "engine/base/Random.h"

using namespace engine;

namespace {

using Kind = DailyGift::Kind;

/// The limits of one kind of gift.
struct Offer {
    Kind kind;
    int least;
    int most;
    /// The kind of item; the gift gives those that it offers.
    WeaponRange items{};
};

constexpr Offer kBombs{Kind::Item, 4, 7, weapon::kBombs};
constexpr Offer kHelpItems{Kind::Item, 2, 3, weapon::kHelpItems};

/// For days 1 to 3, days 4 to 6, and day 7. The first of each row is a little likelier.
constexpr Offer kOffers[3][3] = {
    {{Kind::Gold, 2000, 3999}, {Kind::Diamonds, 2, 4}, {Kind::Thew, 30, 49}},
    {{Kind::Gold, 4000, 5999}, {Kind::Diamonds, 3, 6}, kBombs},
    {{Kind::Diamonds, 4, 8}, kBombs, kHelpItems},
};

constexpr int kGoldStep = 100;

int drawBetween(int least, int most) {
    return least + randomBelow(most - least + 1);
}

}  // namespace

// Days 1 and 2 open one box, days 3 to 5 two, and day 6 onwards three. The offer rows change on
// other days: day 3 opens two boxes but still draws from the first row.
int DailyGift::drawsOnDay(int day) {
    return day >= 6 ? 3 : day >= 3 ? 2 : day >= 1 ? 1 : 0;
}

DailyGift DailyGift::draw(int day) {
    const int luck = randomBelow(100);
    // Of the 100 values, 61 to 99 pick the first offer (39), 31 to 60 the second (30) and 0 to 30
    // the third (31).
    const Offer& offer = kOffers[day >= 7   ? 2
                                 : day >= 4 ? 1
                                            : 0][luck > 60   ? 0
                                                 : luck > 30 ? 1
                                                             : 2];
    DailyGift gift{offer.kind};
    if (gift.kind == Kind::Item) {
        const std::vector<WeaponId> items = weapon::dailyGifts(offer.items);
        gift.item = items[randomBelow(static_cast<int>(items.size()))];
    }
    gift.amount = drawBetween(offer.least, offer.most);
    // Rounds down to whole hundreds, so 3999 pays 3900. Each least amount of gold is itself a
    // multiple of 100, so the result stays within the offer.
    if (gift.kind == Kind::Gold) gift.amount -= gift.amount % kGoldStep;
    return gift;
}

void DailyGift::credit() const {
    switch (kind) {
        case Kind::Gold: return wallet().buyGold(amount, false);
        case Kind::Diamonds: return wallet().buyCoin(amount);
        case Kind::Item: return arsenal().addStock(item, amount);
        case Kind::Thew:
            // At full thew this gift adds nothing.
            if (!wallet().isMaxThew()) wallet().addCurrThew(amount);
    }
}

std::string DailyGift::icon() const {
    switch (kind) {
        case Kind::Gold: return "goldicon.png";
        case Kind::Diamonds: return "coin.png";
        case Kind::Thew: return "thewicon.png";
        default: return GameCoreStatus::getWeaponIcon(item);
    }
}
