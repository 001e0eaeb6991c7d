// What the shop knows about an item without a page: its prices, its property bars and what videos
// earn of it. An item without a record costs nothing and has no properties.
#pragma once

#include <string>
#include <vector>

#include "data/ItemDef.h"
#include "data/WeaponTable.h"
#include "shop/Price.h"

namespace shop {

/// Null, after one line in the log, when the weapon files lack it.
const ItemDef* findItem(WeaponId id);

/// The price of unlocking it.
Price getWeaponCost(WeaponId id);
/// The price of one purchase of ammunition or stock on the shop page, and how much that gives.
Price getBulletCost(WeaponId id);
int getBulletAmount(WeaponId id);
/// The spare bullets of a gun or pistol, without its magazine; the stock of anything else.
int getBulletNum(WeaponId id);

struct Property {
    /// The theme key of its caption.
    const char* key;
    int level;
};

/// Three for a gun or pistol, two for anything else.
std::vector<Property> getWeaponProp(WeaponId id);
/// The frame name of a property's bar.
std::string levelBar(int level);

/// A row of the weapon table says which videos unlock what.
using VideoOffer = VideoUnlock;

/// Null for an item that videos do not unlock.
const VideoOffer* findVideoOffer(WeaponId id);

}  // namespace shop
