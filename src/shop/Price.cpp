#include "shop/Price.h"

#include "data/GateMgr.h"

namespace {

constexpr double kSaleShare = 0.7;

// The product is truncated, so some round prices come out one lower: 700 gives 489.
int reduced(int amount) {
    return static_cast<int>(amount * kSaleShare);
}

}  // namespace

Price Price::onSale() const {
    return {reduced(gold), reduced(diamonds)};
}

bool Price::isAffordable() const {
    return profile().hasGold(gold) && profile().hasCoin(diamonds);
}

void Price::pay() const {
    profile().buyCoin(-diamonds);
    profile().buyGold(-gold);
}

bool Price::tryToPay() const {
    if (!isAffordable()) return false;
    pay();
    return true;
}
