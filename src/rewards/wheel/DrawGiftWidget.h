// The lucky wheel. One prize is on offer for each spin, won or lost; the first spin is free and
// uses up the run of wins that earned it, and later ones cost diamonds. Closing saves the profile.
#pragma once

#include "dialogs/GoldHasWidget.h"
#include "rewards/wheel/TurnPlateNodeDelegate.h"
#include "rewards/wheel/WheelPrize.h"

class DrawGiftWidget : public GoldHasWidget {
public:
    static constexpr int kSpinPrice = 20;

    explicit DrawGiftWidget(uilib::BasWidget* parent);

private:
    void addAward();
    void setSpinning(bool spinning);
    void onFrameClicked(Swipe swipe);
    /// False, with the tip that says so, when the player is short of diamonds.
    bool payForSpin();
    void showResult(bool won);
    void onResultTxtFadeout(bool won);

    void noCoinFinished() override { setEnabled(true); }
    void onClosed() override;

    /// Holds the prize and the tip, which change together.
    uilib::BasWidget* m_awardPanel = nullptr;
    uilib::BasSpriteButton* m_closeButton = nullptr;
    TurnPlateNodeDelegate* m_plate = nullptr;
    WheelPrize m_prize;
    /// The prizes offered so far.
    int m_awardCount = 0;
    bool m_spinning = false;
};
