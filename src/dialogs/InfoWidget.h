// A notice that drops in, shows one picture for a while and leaves by itself.
//
//     auto* notice = make<InfoWidget>(popupLayer);
//     notice->setInfo(InfoWidget::InfoType::NoWeapon);
//     notice->show();
#pragma once

#include "dialogs/ModalDialog.h"

class InfoWidget : public ModalDialog {
public:
    enum class InfoType { UnlockAtGate, NoWeapon, ProgressNotKept };
    /// Long enough to take in a picture.
    static constexpr float kGlance = 1;

    explicit InfoWidget(uilib::BasWidget* parent, float holdSeconds = kGlance);

    void setInfo(InfoType type, int gateNumber = 0);
    /// Small print under the picture, such as a folder's name, on as many lines as it needs.
    void addNote(const std::string& text);

private:
    void onMoveInFinished() override { close(); }

    uilib::BasWidget* m_message = nullptr;
};
