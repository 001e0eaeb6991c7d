// The starter gift that greets a new player at each of the first three gates: diamonds, gold and
// two weapons, granted by its only button.
//
//     auto* gift = make<NewSendWidget>(parent, StarterGift::Bombs);
//     gift->setCloseListener({this, &Lessons::onSend2Closed});
//     gift->show(priority);
#pragma once

#include "data/WeaponId.h"
#include "dialogs/ModalDialog.h"

/// Numbered by the gate that gives it.
enum class StarterGift { Guns = 1, Bombs, HelpItems };

class NewSendWidget : public ModalDialog {
public:
    NewSendWidget(uilib::BasWidget* parent, StarterGift gift);

private:
    void addItem(WeaponId id, float horizontal);
    void onGoClicked();

    StarterGift m_gift;
};
