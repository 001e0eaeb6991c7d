// A notice that drops in, shows one picture for a second and leaves by itself.
//
//     auto* notice = make<InfoWidget>(popupLayer);
//     notice->setInfo(InfoWidget::InfoType::NoWeapon);
//     notice->show();
#pragma once

#include "dialogs/ModalDialog.h"

class InfoWidget : public ModalDialog {
public:
    enum class InfoType { UnlockAtGate, NoWeapon };

    explicit InfoWidget(uilib::BasWidget* parent);

    void setInfo(InfoType type, int gateNumber = 0);

private:
    void onMoveInFinished() override { close(); }
};
