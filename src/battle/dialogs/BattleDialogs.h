// The dialogs that interrupt a battle and then give it back: pause, the shop, a refill, the offer
// of a lent weapon that has run dry, and the showcase of a new one.
#pragma once

#include "battle/hero/BattlePart.h"
#include "data/WeaponId.h"
#include "dialogs/CloseCode.h"

class BattleDialogs : public BattlePart {
public:
    using BattlePart::BattlePart;

    // These three open only over a running battle in which no talk is due.
    void showPauseDialog();
    void openShopDialog();
    /// For a firearm, a bomb or a help item.
    void showOutOfStock(WeaponId id);

    void showAssistOffer(WeaponId id);
    void showNewGun(WeaponId id);

private:
    bool isFree() const;
    void suspendBattle();
    void resumeBattle();

    void closePauseWidgetWithType(CloseCode code);
    void onShopClosed();
    void onBuyBulletClosed(WeaponId id);
    void onSellWidgetClosed(WeaponId id);
};
