// A node as large as the view that can listen to touches and keys while it is on stage. It is
// placed by its lower left corner and scales about its centre.
#pragma once

#include "engine/input/KeyDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Node.h"

namespace engine {

class Layer : public Node, public TouchHandler, public KeyHandler {
public:
    Layer();

    void listenToTouches(int priority = 0, Swallow swallow = Swallow::Yes);
    void ignoreTouches();
    void setKeysEnabled(bool enabled);

protected:
    void onEnter() override;
    void onExit() override;

private:
    bool m_wantsTouches = false;
    bool m_wantsKeys = false;
    int m_touchPriority = 0;
    Swallow m_swallow = Swallow::Yes;
};

}  // namespace engine
