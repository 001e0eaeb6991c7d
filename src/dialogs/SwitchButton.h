// An on/off switch. A click flips it and tells the listener the new state.
#pragma once

#include "engine/drawing/Sprite.h"
#include "ui/widgets/BasSpriteButton.h"

class SwitchButton : public uilib::BasSpriteButton {
public:
    SwitchButton(bool on, engine::CallBackDef<bool> onSwitched);

    bool isOn() const { return m_on; }

private:
    engine::Sprite* m_picture;
    bool m_on;
};
