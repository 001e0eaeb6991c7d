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
    return wallet().hasGold(gold) && wallet().hasCoin(diamonds);
}

void Price::pay() const {
    wallet().buyCoin(-diamonds);
    wallet().buyGold(-gold);
}

bool Price::tryToPay() const {
    if (!isAffordable()) return false;
    pay();
    return true;
}
