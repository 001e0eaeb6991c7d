// What the help, the settings and the statistics share: a hanging board with a title, which its OK
// button closes. The menu and the map stay bright behind it, so the board casts a shadow on them.
#pragma once

#include "dialogs/ModalDialog.h"

class MenuBoard : public ModalDialog {
protected:
    MenuBoard(uilib::BasWidget* parent, int titleString, EnlargeTitle enlarge,
              const DialogStyle& style = {})
        : ModalDialog(parent, style) {
        board()->castShadow();
        board()->addTitle(titleString, enlarge);
        board()->addRightButton("okbutton", {this, [this] { close(); }});
    }
};
