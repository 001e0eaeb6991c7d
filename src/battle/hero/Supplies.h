// The numbers of bombs and help items, from their files and the weapon table. One that the weapon
// files lack does no harm and lasts no time.
#pragma once

#include "data/GateMgr.h"
#include "data/WeaponTable.h"

inline SupplyDef supplyDef(WeaponId id) {
    const SupplyDef* def =
        weapon::kBombs.contains(id) ? arsenal().getBombById(id) : arsenal().getHelpById(id);
    return def ? *def : SupplyDef{};
}

inline int damageOf(WeaponId id) {
    return supplyDef(id).damavalue;
}

inline float blastSideOf(WeaponId id) {
    return weapon::rowOf(id).blastSide;
}

inline float durationOf(WeaponId id) {
    return static_cast<float>(supplyDef(id).timevalue);
}
