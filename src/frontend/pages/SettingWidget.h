// The settings: a switch for all sound and one for the battle's weather. Both act on the profile at
// once, and are stored with its next save.
#pragma once

#include "frontend/pages/MenuBoard.h"

class SettingWidget : public MenuBoard {
public:
    explicit SettingWidget(uilib::BasWidget* parent);

private:
    /// `height` is a fraction of the board, from its top.
    void addSwitch(const std::string& captionKey, float height, bool on,
                   engine::CallBackDef<bool> onSwitched);
};
