// The dialog for a weapon that has run dry in battle: a refill for diamonds, a smaller one for a
// video, or none.
#pragma once

#include "shop/WeaponOffer.h"

class BuyBulletWidget : public WeaponOffer {
public:
    /// Builds the whole dialog; `setCloseListener` and `show` follow.
    BuyBulletWidget(uilib::BasWidget* parent, WeaponId id);

private:
    void addHint();
    void deliver() override;
    void onClipClicked();
    void onClipCB();
    void refill(int amount, int diamondsPaid);
};
