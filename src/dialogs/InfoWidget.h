// A notice that drops in, shows one picture for a while and leaves by itself, or, for news that
// must not be missed, stays until it is tapped.
//
//     auto* notice = make<InfoWidget>(popupLayer);
//     notice->setInfo(InfoWidget::InfoType::NoWeapon);
//     notice->show();
#pragma once

#include <optional>

#include "dialogs/ModalDialog.h"

class InfoWidget : public ModalDialog {
public:
    enum class InfoType { UnlockAtGate, NoWeapon, ProgressNotKept };
    /// Long enough to take in a picture.
    static constexpr float kGlance = 1;

    /// How long the notice stays once in; none for until it is tapped.
    explicit InfoWidget(uilib::BasWidget* parent, std::optional<float> holdSeconds = kGlance);

    void setInfo(InfoType type, int gateNumber = 0);
    /// Small print under the picture, such as a folder's name, on as many lines as it needs.
    void addNote(const std::string& text);

private:
    void onMoveInFinished() override;

    uilib::BasWidget* m_message = nullptr;
    bool m_untilTapped = false;
};
