#include "shop/Catalogue.h"

#include <algorithm>
#include <array>

#include "data/GateMgr.h"
#include "engine/base/Log.h"

using namespace engine;

namespace shop {
namespace {

constexpr Price kBombPackPrice{.gold = 20000};
constexpr int kBombsInPack = 5;

constexpr std::array<VideoOffer, 7> kVideoOffers{{
    {weapon::kSharkRocket, "6", 15},
    {weapon::kAnchorBow, "7", 8},
    {weapon::kTopBanana, "12", 8},
    {weapon::kLongLook, "13", 8},
    {weapon::kHotSauce, "10", 1, 2},
    {weapon::kSnowGlobe, "11", 1, 1},
    {weapon::kFirePhoenix, "8", 10},
}};

const WeaponDef* findFirearm(WeaponId id) {
    return arsenal().getWeaponById(GameCoreStatus::getWeaponPosType(id), id);
}

}  // namespace

const ItemDef* findItem(WeaponId id) {
    const ItemDef* item = arsenal().getItemById(id);
    if (!item) logLine("shop::findItem,no record for weapon ", id);
    return item;
}

Price getWeaponCost(WeaponId id) {
    const ItemDef* item = arsenal().getItemById(id);
    return item ? Price{item->cost, item->coin} : Price{};
}

Price getBulletCost(WeaponId id) {
    return weapon::kBombs.contains(id) ? kBombPackPrice : getWeaponCost(id);
}

int getBulletAmount(WeaponId id) {
    if (const WeaponDef* gun = findFirearm(id)) return gun->magavalue;
    return weapon::kBombs.contains(id) ? kBombsInPack : 1;
}

int getBulletNum(WeaponId id) {
    const WeaponDef* gun = findFirearm(id);
    return gun ? gun->spare : arsenal().getStock(id);
}

std::vector<Property> getWeaponProp(WeaponId id) {
    const ItemDef* item = arsenal().getItemById(id);
    if (!item) return {};
    const Property damage{"weaponprop1", item->damalevel};
    if (!weapon::isFirearm(id)) return {damage, {"weaponprop4", item->timelevel}};
    return {damage, {"weaponprop2", item->magalevel}, {"weaponprop3", item->accuracy}};
}

std::string levelBar(int level) {
    return concat("linenum", level, ".png");
}

const VideoOffer* findVideoOffer(WeaponId id) {
    const auto found = std::ranges::find(kVideoOffers, id, &VideoOffer::id);
    return found == kVideoOffers.end() ? nullptr : &*found;
}

}  // namespace shop
