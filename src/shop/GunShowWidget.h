// The showcase of a gun that a bonus box has lent and the player does not own yet. It only shows;
// its close listener is called after it has been removed.
#pragma once

#include "data/WeaponId.h"
#include "dialogs/ModalDialog.h"

class GunShowWidget : public ModalDialog {
public:
    /// Builds the whole dialog; `setCloseListener` and `show` follow.
    GunShowWidget(uilib::BasWidget* parent, WeaponId id);
};
