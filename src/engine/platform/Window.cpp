/*
 * Opens the SDL window with its OpenGL ES 2.0 context and draws the director's scene into it.
 * Opening goes in a fixed order: video, window, context, then renderer. A file-wide pointer names
 * the existing window, set by the constructor and cleared by the destructor, so an old window must
 * be gone before the next is made. When the pointer is null, openOrOffscreen fills it with a
 * hidden window.
 */
#include "engine/platform/Window.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <cstdint>

#include "engine/base/Instance.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

Window* currentWindow = nullptr;

struct OffscreenWindow {
    std::unique_ptr<Window> window;
};

bool startVideo(bool offscreen) {
    // Undoes the override that an earlier offscreen window left, so a visible one gets the usual
    // choice of driver.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // A window turns an interrupt into its closing; without one nobody would read that event.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
    // Otherwise SDL may report one tap twice, as a finger and as a mouse imitating it.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;

    // Without a display SDL falls back on a driver that shows nothing, and the game would run
    // unseen.
    const std::string driver = SDL_GetCurrentVideoDriver();
    // A driver that was asked for by hint is accepted, even an unseen one; only SDL's own fallback
    // is refused.
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        SDL_SetError("there is no display");
        return false;
    }
    // SDL reads these when it creates the window and the context, so they must be set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    return true;
}

/// Where a window of this size shows whole: inside the area that the desktop's panels leave, and
/// in its middle.
SDL_Rect placeOnScreen(PixelSize size) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0)
        return {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height};
    const PixelSize fitted = Window::fitWithin(size, {usable.w, usable.h});
    if (fitted != size)
        logLine("a window of ", size.width, "x", size.height,
                " does not fit on the screen; it opens at ", fitted.width, "x", fitted.height);
    // Panels can shift the area's origin, so it is added: in 1920x1040 at (0, 40), a 1280x720
    // window opens at (320, 200).
    return {usable.x + (usable.w - fitted.width) / 2, usable.y + (usable.h - fitted.height) / 2,
            fitted.width, fitted.height};
}

SDL_Window* createWindow(const std::string& title, PixelSize size, Window::Mode mode) {
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE;
    SDL_DisplayMode desktop;
    // If the desktop's size cannot be read, the window opens centred at the size asked for,
    // without the fullscreen flag.
    if (mode == Window::Mode::Fullscreen && SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        size = {desktop.w, desktop.h};
    }
    const SDL_Rect place =
        mode == Window::Mode::Windowed
            ? placeOnScreen(size)
            : SDL_Rect{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height};
    return SDL_CreateWindow(title.c_str(), place.x, place.y, place.w, place.h, flags);
}

/// Mesa's drivers lose what they have allocated when they are unloaded with the last context.
void keepDriverLoaded() {
    std::vector<std::string> libraries;
    const auto note = [](dl_phdr_info* library, std::size_t, void* list) {
        static_cast<std::vector<std::string>*>(list)->emplace_back(library->dlpi_name);
        return 0;
    };
    dl_iterate_phdr(note, &libraries);
    for (const std::string& path : libraries) {
        // RTLD_NOLOAD loads nothing new but adds a reference to a library already loaded. The
        // handle is never closed, so the library stays.
        if (path.ends_with("_dri.so") || path.ends_with("_mesa.so.0"))
            dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD);
    }
}

}  // namespace

struct Window::Native {
    // Also runs for a window that failed halfway, hence the null checks. The context goes before
    // its window, and both before the video subsystem.
    ~Native() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
};

Window::Window() : m_native(std::make_unique<Native>()) {
    currentWindow = this;
}

// The members are destroyed after this body, the renderer first because it is declared last, so
// the context still exists while it goes.
Window::~Window() {
    currentWindow = nullptr;
}

std::unique_ptr<Window> Window::open(const std::string& title, PixelSize size, Mode mode) {
    // Must come before the new window is made: destroyed later, the offscreen one would clear the
    // pointer that the new one has set.
    if (currentWindow) instance<OffscreenWindow>().window.reset();
    std::unique_ptr<Window> opened(new Window);
    Native& native = *opened->m_native;
    if (startVideo(mode == Mode::Offscreen)) native.window = createWindow(title, size, mode);
    if (native.window) native.context = SDL_GL_CreateContext(native.window);
    // A failed step skips those that follow, so this one check covers them all. Returning destroys
    // the half-made window and clears currentWindow.
    if (!native.context) {
        logLine("cannot open a window with OpenGL ES 2.0: ", SDL_GetError());
        return nullptr;
    }
    keepDriverLoaded();
    SDL_GL_SetSwapInterval(1);
    opened->m_renderer = std::make_unique<Renderer>();
    return opened;
}

PixelSize Window::fitWithin(PixelSize size, PixelSize room) {
    if (size.width <= room.width && size.height <= room.height) return size;
    // In whole numbers, so that the side that binds fills the room exactly.
    const std::int64_t width = size.width, height = size.height;
    // Compares the two scales by cross-multiplying. For 1920x1080 in 1366x728, 1475280 exceeds
    // 1397760, so the height binds and the result is 1294x728. The minimum of 1 keeps a very thin
    // shape from vanishing.
    if (room.width * height <= room.height * width)
        return {room.width, std::max(1, static_cast<int>(height * room.width / width))};
    return {std::max(1, static_cast<int>(width * room.height / height)), room.height};
}

void Window::showError(const std::string& title, const std::string& text) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
}

Window* Window::openOrOffscreen() {
    // The constructor sets currentWindow. After a failure it is null again, so the next call makes
    // another attempt.
    if (!currentWindow) instance<OffscreenWindow>().window = open("", {1, 1}, Mode::Offscreen);
    return currentWindow;
}

PixelSize Window::size() const {
    PixelSize size;
    SDL_GL_GetDrawableSize(m_native->window, &size.width, &size.height);
    return size;
}

Letterbox Window::letterbox() const {
    return {viewSize(), size()};
}

void Window::showFrame() {
    m_renderer->draw(director().scene(), letterbox());
    present();
    // After the swap, so its cost does not hold back the frame just drawn.
    m_renderer->prepareAhead();
}

void Window::present() {
    SDL_GL_SwapWindow(m_native->window);
}

}  // namespace engine
