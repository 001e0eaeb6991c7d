/*
 * Answers the shop's questions about an item from the arsenal's records and the weapon table,
 * keeping no state of its own. Firearms are told from other items by whether a weapon record is
 * found, and bombs by their id range.
 */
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

const WeaponDef* findFirearm(WeaponId id) {
    return arsenal().getWeaponById(GameCoreStatus::getWeaponPosType(id), id);
}

}  // namespace

// Only this lookup logs a missing record; the price and property functions ask the arsenal
// directly and stay silent.
const ItemDef* findItem(WeaponId id) {
    const ItemDef* item = arsenal().getItemById(id);
    if (!item) logLine("shop::findItem,no record for weapon ", id);
    return item;
}

Price getWeaponCost(WeaponId id) {
    const ItemDef* item = arsenal().getItemById(id);
    return item ? Price{item->cost, item->coin} : Price{};
}

// Bombs sell in packs of 5 at a fixed price, whatever their record says; for other items a refill
// costs the same as the unlock.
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

// Points into the table's own row, so the caller must not delete it.
const VideoOffer* findVideoOffer(WeaponId id) {
    const WeaponRow* row = weapon::findRow(id);
    return row && row->video ? &*row->video : nullptr;
}

}  // namespace shop
