/*
 * Polls SDL's events and passes them to the run and to the touch, key and text dispatchers.
 * Quitting and focus changes reach the run first, and input that arrives in the background is
 * dropped. Mouse, triggers and touch screen share one numbering of fingers: 0 is the mouse, 1 the
 * finger that the space bar or right button holds, and touches count up from 2.
 */
#include "engine/platform/WindowInput.h"

#include <SDL.h>

#include <ranges>

#include "engine/input/KeyDispatcher.h"
#include "engine/input/TextInput.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/ShownNodes.h"

namespace engine {
namespace {

constexpr int kMouseFinger = 0;
constexpr int kSecondFinger = 1;

}  // namespace

WindowInput::WindowInput(const Window& window, AppRun& run, std::string secondFingerPicture)
    : m_window(window),
      m_run(run),
      m_secondFingerPicture(std::move(secondFingerPicture)),
      m_nextFinger(kSecondFinger + 1) {}

void WindowInput::handleEvents() {
    const bool typing = textInput().isActive();
    // SDL sends text events only while text input is started. A receiver attached during this
    // round of events gets them from the next call on.
    if (typing != (SDL_IsTextInputActive() == SDL_TRUE))
        typing ? SDL_StartTextInput() : SDL_StopTextInput();
    // An event may close the run, so this is checked again before each one.
    for (SDL_Event event; m_run.isOpen() && SDL_PollEvent(&event);) handle(event);
}

void WindowInput::handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) return m_run.close();
    if (event.type == SDL_WINDOWEVENT) {
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) m_run.enterForeground();
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) m_run.enterBackground();
    }
    if (m_run.isInBackground()) {
        // Going to the background has cancelled the fingers. A trigger let go there is not seen,
        // and if it still counted as held, the next press would do nothing.
        m_heldTriggers = 0;
        return;
    }
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION: return handleMouse(event);
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: return handleTouch(event);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return handleKey(event);
        case SDL_TEXTINPUT: return textInput().type(event.text.text);
    }
}

void WindowInput::press(int finger, Point windowPoint) {
    const Letterbox letterbox = m_window.letterbox();
    // Presses on the bars around the view are dropped; moves are not, so a drag may leave the
    // view.
    if (letterbox.viewport().contains(windowPoint))
        touches().press(finger, letterbox.toView(windowPoint));
}

void WindowInput::handleMouse(const SDL_Event& event) {
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    if (event.type == SDL_MOUSEMOTION) {
        touches().move(kMouseFinger, m_window.letterbox().toView({event.motion.x, event.motion.y}));
    } else if (event.button.button == SDL_BUTTON_RIGHT) {
        setTrigger(kRightButton, down);
    } else if (event.button.button == SDL_BUTTON_LEFT) {
        down ? press(kMouseFinger, {event.button.x, event.button.y})
             : touches().release(kMouseFinger);
    }
}

void WindowInput::handleTouch(const SDL_Event& event) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    // SDL gives touches as fractions of the window: (0.5, 0.25) in 800x600 is (400, 150).
    const Point point{touch.x * m_window.size().width, touch.y * m_window.size().height};
    if (event.type == SDL_FINGERDOWN) {
        // A touch pad reports its fingers too, but it is the mouse.
        if (SDL_GetTouchDeviceType(touch.touchId) == SDL_TOUCH_DEVICE_DIRECT)
            press(m_fingers[touch.fingerId] = m_nextFinger++, point);
        return;
    }
    const auto finger = m_fingers.find(touch.fingerId);
    // A finger whose press was not taken, such as one on a touch pad.
    if (finger == m_fingers.end()) return;
    if (event.type == SDL_FINGERMOTION)
        return touches().move(finger->second, m_window.letterbox().toView(point));
    touches().release(m_fingers.extract(finger).mapped());
}

void WindowInput::handleKey(const SDL_Event& event) {
    const SDL_Keycode key = event.key.keysym.sym;
    const bool down = event.type == SDL_KEYDOWN;
    // Ahead of the repeat check, so holding backspace keeps deleting while the other keys act
    // once.
    if (down && key == SDLK_BACKSPACE) textInput().pressBackspace();
    if (event.key.repeat) return;
    // While typing, the space bar is text. Its release still passes, so a trigger held since
    // before is let go.
    if (key == SDLK_SPACE) setTrigger(kSpaceBar, down && !textInput().isActive());
    if (!down) return;
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER) textInput().pressReturn();
    if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) keys().pressBack();
    if (key == SDLK_MENU || key == SDLK_APPLICATION) keys().pressMenu();
}

void WindowInput::setTrigger(Trigger trigger, bool held) {
    // The triggers share one finger: the first held presses it and the last let go releases it, so
    // changes in between do nothing.
    const bool wasDown = m_heldTriggers != 0;
    m_heldTriggers = held ? m_heldTriggers | trigger : m_heldTriggers & ~trigger;
    if (m_heldTriggers == 0) return touches().release(kSecondFinger);
    if (wasDown) return;
    const std::vector<ShownNode> shown = shownNodes();
    // From the back, so the last shown node with the picture is pressed. Without one, no finger
    // goes down and the later release finds nothing.
    for (const ShownNode& node : std::views::reverse(shown)) {
        if (node.appearance.picture == m_secondFingerPicture)
            return touches().press(kSecondFinger, node.viewCenter());
    }
}

// Empties the queue without acting on it; false means that it held no request to quit.
bool discardEventsUntilClosed() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) return true;
    }
    return false;
}

Language systemLanguage() {
    // Only the most preferred locale counts. The list may be null, which gives English and which
    // SDL_free accepts.
    SDL_Locale* locales = SDL_GetPreferredLocales();
    const bool chinese = locales && locales->language && locales->language == std::string("zh");
    SDL_free(locales);
    return chinese ? Language::Chinese : Language::English;
}

}  // namespace engine
