// What the help, the settings and the statistics share: a hanging board with a title, which its OK
// button closes.
#pragma once

#include "dialogs/ModalDialog.h"

class MenuBoard : public ModalDialog {
protected:
    MenuBoard(uilib::BasWidget* parent, int titleString, EnlargeTitle enlarge,
              const DialogStyle& style = {})
        : ModalDialog(parent, style) {
        board()->addTitle(titleString, enlarge);
        board()->addRightButton("okbutton", {this, [this] { close(); }});
    }
};
