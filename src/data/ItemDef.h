// The definitions of what the shop sells, as the weapon files give them, with what the player holds
// of each. `ItemDef` is the part that guns, pistols, bombs and help items have in common.
#pragma once

#include "data/WeaponId.h"
#include "engine/base/Geometry.h"

struct ItemDef {
    ResourceId id;
    /// The price in gold, and in diamonds.
    int cost = 0;
    int coin = 0;
    /// The gate from which the item is announced as new.
    int level = 0;
    int damavalue = 0;

    // The shop's property bars; 0 where an item has no such property.
    int damalevel = 0;
    int magalevel = 0;
    int accuracy = 0;
    int timelevel = 0;

    // How its picture is held.
    engine::Point anchor{0.5f, 0.3f};
    float rotangel = 0;
};

/// A gun or a pistol.
struct WeaponDef : ItemDef {
    /// The spare bullets it gets when it has none at launch.
    int magavalue = 0;
    /// Bullets to a magazine.
    int magachange = 0;
    /// Seconds to reload.
    float load = 1;
    /// Whether it keeps firing while the button is held.
    bool gun = false;

    /// The muzzle, in fractions of the picture; the flash's number and rotation.
    engine::Point atPoint;
    int ftype = 3;
    float feangle = -135;
    /// The spent shell's picture number, 0 for none, and where it leaves the gun's picture.
    int waste = 0;
    engine::Point wastePoint;

    int magazine = 0;
    int spare = 0;

    int bullets() const { return magazine + spare; }
};

/// What is used up piece by piece.
struct SupplyDef : ItemDef {
    /// Seconds that its effect lasts.
    int timevalue = 0;
    int count = 0;
};

using BombDef = SupplyDef;
using HelpDef = SupplyDef;
