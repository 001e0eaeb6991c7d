// What the tests take from the weapon table rather than write down, so that a weapon added to the
// table leaves them meaning what they meant.
#pragma once

#include <algorithm>

#include "data/WeaponTable.h"

/// The lowest number above 0 that is no weapon's.
inline WeaponId noWeaponNumber() {
    int number = 1;
    while (weapon::findRow(WeaponId{number})) ++number;
    return WeaponId{number};
}

/// The guns and the pistols.
inline int firearmCount() {
    return static_cast<int>(std::ranges::count_if(
        weapon::rows(), [](const WeaponRow& row) { return weapon::isFirearm(row.id); }));
}
