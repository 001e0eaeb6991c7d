// The limited-time sale of one locked weapon. Buying only unlocks it: the close listener looks at
// the arsenal to see what happened.
#pragma once

#include "shop/WeaponOffer.h"

class SellWidget : public WeaponOffer {
public:
    /// Builds the whole dialog and starts its clock; `setCloseListener` and `show` follow.
    /// The gate being fought, or the endless stage, goes into the report of a purchase.
    SellWidget(uilib::BasWidget* parent, WeaponId id, int gateId);
};
