/*
 * Runs a sale from the tap on buy to the close. With enough money the goods are delivered, the
 * price is paid and the dialog closes; otherwise it is disabled while a tip names what is short,
 * and `endTip` wakes it again.
 */
#include "shop/WeaponOffer.h"

#include "core/SysHelper.h"
#include "data/GateMgr.h"

using namespace engine;
using namespace uilib;

WeaponOffer::WeaponOffer(BasWidget* parent, WeaponId id, Price price, int titleString)
    : GoldHasWidget(parent), m_weaponId(id), m_price(price) {
    setMoveOut(MoveKind::Top, DialogStyle{}.moveOut, {this, &WeaponOffer::onMoveOutFinished});
    board()->addTitle(titleString);
}

void WeaponOffer::addCloseAndBuyButtons() {
    board()->addLeftButton("closebutton", {this, [this] { close(); }});
    board()->addRightButton("buybutton", buyListener());
}

void WeaponOffer::reportPurchase(const std::string& event, int count, int diamonds) {
    if (SysHelper::isAnalyticsOn()) SysHelper::getInstance()->purchaseItem(event, count, diamonds);
}

void WeaponOffer::onBuyClicked() {
    if (isClosing() || !arsenal().getItemById(m_weaponId)) return;
    if (m_price.isAffordable()) {
        deliver();
        m_price.pay();
        close();
        return;
    }
    setEnabled(false);
    onTipStarted();
    // The price is known to be too high here, so if the diamonds suffice it must be the gold that
    // is short.
    wallet().hasCoin(m_price.diamonds) ? showNoGold() : showNoCoin();
}

void WeaponOffer::endTip() {
    // A tip can end while the dialog is moving out, and it must not become tappable again then.
    if (isClosing()) return;
    setEnabled(true);
    onTipFinished();
}

void WeaponOffer::onClosing() {
    clearGoldShow();
}

void WeaponOffer::onMoveOutFinished() {
    m_onClosed(m_weaponId);
    finishClosing();
}
