// The pause dialog, with a sound switch. It closes with `Continue`, or behind the door with
// `Restart` or `Quit`.
#pragma once

#include "dialogs/ModalDialog.h"

class PauseWidget : public ModalDialog {
public:
    explicit PauseWidget(uilib::BasWidget* parent);

private:
    void addButton(const char* picture, float horizontal, uilib::ClickCB onClick);
};
