// What the lucky wheel has on offer for one spin. The prizes of one visit climb a ladder: diamonds
// or bombs first, then weapons, help items and ever stronger help gods that the player lacks.
#pragma once

#include "data/HelpSpriteDef.h"
#include "data/WeaponId.h"

struct WheelPrize {
    enum class Kind { Bombs, Diamonds, Weapon, HelpItems, God };

    /// `number` counts the prizes of this visit, from 1.
    static WheelPrize draw(int number);

    void grant() const;

    Kind kind = Kind::Diamonds;
    /// How many diamonds, bombs or help items; a god's level.
    int amount = 0;
    WeaponId item = weapon::kNone;
    GodKind god = GodKind::None;
};
