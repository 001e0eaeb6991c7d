// The title: Zarn, the Vorgles and the game's name between them, waiting for a tap. As the first
// screen it also loads the themes, the strings and the profile, and starts the music.
#pragma once

#include <array>

#include "ui/BasUiNode.h"

class VsLayer : public BasUiNode {
public:
    /// The listener hears that the pictures have left.
    explicit VsLayer(engine::CallBackDef<> onLeft);

private:
    uilib::BasWidget* addPicture(const std::string& key, float offset, int z);
    uilib::BasWidget* addRival(const std::string& key, float offset);
    void onSplashClicked();

    std::array<uilib::BasWidget*, 3> m_pictures{};
    bool m_leaving = false;
};
