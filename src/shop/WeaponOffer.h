// What the two dialogs that sell something for one weapon share: the close and buy buttons, the
// pause while a "not enough" tip shows, and a close listener that hears the weapon.
#pragma once

#include "data/WeaponId.h"
#include "dialogs/GoldHasWidget.h"

class WeaponOffer : public GoldHasWidget {
public:
    /// Called once, when the dialog has moved out and just before it is removed.
    void setCloseListener(engine::CallBackDef<WeaponId> listener) { m_onClosed = listener; }

protected:
    WeaponOffer(uilib::BasWidget* parent, WeaponId id);

private:
    engine::CallBackDef<WeaponId> m_onClosed;
};
