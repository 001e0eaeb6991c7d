// Turns what happens to the window into the engine's terms: the mouse and real touches are
// fingers, Escape is the back key, losing the focus is the trip to the background. One mouse cannot
// hold two places, so Space and the right button are a second finger on one chosen picture.
#pragma once

#include <map>
#include <string>

#include "engine/platform/AppRun.h"
#include "engine/platform/Window.h"

union SDL_Event;

namespace engine {

class WindowInput {
public:
    WindowInput(const Window& window, AppRun& run, std::string secondFingerPicture);

    void handleEvents();

private:
    enum Trigger { kSpaceBar = 1, kRightButton = 2 };

    void handle(const SDL_Event& event);
    void handleMouse(const SDL_Event& event);
    void handleTouch(const SDL_Event& event);
    void handleKey(const SDL_Event& event);
    void press(int finger, Point windowPoint);
    void setTrigger(Trigger trigger, bool held);

    const Window& m_window;
    AppRun& m_run;
    std::string m_secondFingerPicture;
    int m_heldTriggers = 0;
    /// The system's names for the fingers on a touch screen, and ours.
    std::map<std::int64_t, int> m_fingers;
    int m_nextFinger;
};

/// For a window that is only watched: drops its events, and tells whether one asked to close it.
bool discardEventsUntilClosed();

/// The language that the user has chosen for the system.
Language systemLanguage();

}  // namespace engine
