// The game's one scene. It shows the title, and after that the main menu for the rest of the run.
#pragma once

#include "engine/scene/Scene.h"

class EntryScene : public engine::Scene {
public:
    EntryScene();

private:
    void showEditionSplash();
    void showTitle();
    void intoEntryLayer();
};
