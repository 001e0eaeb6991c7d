// The limited-time sale of one locked weapon. Each weapon has its own clock, which runs only while
// its dialog is open. Buying only unlocks the weapon: the close listener looks at the arsenal to
// see what happened.
#pragma once

#include "engine/text/Label.h"
#include "shop/WeaponOffer.h"

class SellWidget : public WeaponOffer {
public:
    /// Builds the whole dialog and starts its clock; `setCloseListener` and `show` follow.
    /// The gate being fought, or the endless stage, goes into the report of a purchase.
    SellWidget(uilib::BasWidget* parent, WeaponId id, int gateId);

private:
    void addCountdown();
    void addPrices(const uilib::TouchNode* display);

    void startClock();
    void stopClock();
    void updateTime();

    void deliver() override;
    void onTipStarted() override { stopClock(); }
    void onTipFinished() override { startClock(); }
    void onClosing() override;

    int m_gateId;
    /// In seconds; -1 once the offer has run out.
    int m_timeLeft;
    engine::Label* m_timeLabel = nullptr;
};
