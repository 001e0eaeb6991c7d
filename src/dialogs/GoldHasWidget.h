// The base of the dialogs that deal in money. It shows the gold and diamond balances on a plate in
// its top left corner, which the board keeps clear of, keeps them current, and drops in a tip when
// either is too short for a purchase.
#pragma once

#include "dialogs/ModalDialog.h"
#include "engine/text/Label.h"

class GoldHasWidget : public ModalDialog {
public:
    /// Above the board, and above the mermaid's bubble, which drops in behind them.
    static constexpr int kBalanceZ = 2;

    explicit GoldHasWidget(uilib::BasWidget* parent,
                           const DialogStyle& style = {.veil = veil::kMoney});

    void showNoCoin();
    void showNoGold();
    /// The counters keep their last values. Removing the dialog does the same.
    void clearGoldShow();

protected:
    /// The tip has been shown: a dialog that disabled itself for it enables itself again.
    virtual void noCoinFinished() {}
    virtual void noGoldFinished() {}

private:
    void initGold();
    void updateGoldHas();
    void showTip(const std::string& key, float dropSeconds, engine::CallBackDef<> onShown);

    engine::Label* m_goldLabel = nullptr;
    engine::Label* m_coinLabel = nullptr;
};
