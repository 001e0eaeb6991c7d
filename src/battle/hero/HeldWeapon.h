// What a part may ask of the hero about the weapon in hand, without the gun itself: the bonus
// boxes, which fill magazines and then refresh the count of the weapon shown, are made before it.
#pragma once

#include "data/GameCoreStatus.h"

class HeldWeapon {
public:
    virtual WeaponId getCurrWeapon() const = 0;
    virtual WeaponType getCurrWeaponType() const = 0;

protected:
    ~HeldWeapon() = default;
};
