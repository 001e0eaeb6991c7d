// What the two dialogs that sell something for one weapon share: the close and buy buttons, the
// pause while a "not enough" tip shows, and a close listener that hears the weapon.
#pragma once

#include <string>

#include "data/WeaponId.h"
#include "dialogs/GoldHasWidget.h"
#include "shop/Price.h"

class WeaponOffer : public GoldHasWidget {
public:
    /// Called once, when the dialog has moved out and just before it is removed.
    void setCloseListener(engine::CallBackDef<WeaponId> listener) { m_onClosed = listener; }

protected:
    WeaponOffer(uilib::BasWidget* parent, WeaponId id, Price price, int titleString);

    WeaponId weaponId() const { return m_weaponId; }
    Price price() const { return m_price; }
    /// For whatever buys when it is tapped.
    uilib::ClickCB buyListener() { return {this, &WeaponOffer::onBuyClicked}; }
    void addCloseAndBuyButtons();
    static void reportPurchase(const std::string& event, int count, int diamonds);

    /// Hands over what is being paid for.
    virtual void deliver() = 0;
    /// The dialog is deaf while it says that the money is short.
    virtual void onTipStarted() {}
    virtual void onTipFinished() {}
    void onClosing() override;

private:
    void onBuyClicked();
    void noCoinFinished() override { endTip(); }
    void noGoldFinished() override { endTip(); }
    void endTip();
    void onMoveOutFinished();

    WeaponId m_weaponId;
    Price m_price;
    engine::CallBackDef<WeaponId> m_onClosed;
};
