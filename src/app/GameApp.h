// The game's entry: what happens at launch, on the trips to the background and back, and at the
// end.
#pragma once

#include "engine/scene/Application.h"

class GameApp : public engine::Application {
public:
    bool onLaunch() override;
    void onEnterBackground() override;
    void onEnterForeground() override;
    void onClose() override;
};
