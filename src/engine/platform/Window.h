// A window with an OpenGL ES 2.0 context and the renderer that draws into it. There is one at a
// time. Code that must draw in a run without a window gets one that is never seen.
#pragma once

#include <memory>
#include <string>

#include "engine/render/Renderer.h"

namespace engine {

class Window {
public:
    enum class Mode { Windowed, Fullscreen, Offscreen };

    /// Null, after one line in the log, when there is no display or no GL. Replaces the run's
    /// offscreen window. A window too large for the screen's usable area is shrunk to fit it,
    /// keeping its shape, with one line in the log.
    static std::unique_ptr<Window> open(const std::string& title, PixelSize size, Mode mode);
    /// The size itself where it fits in the room, else the largest of its shape that does.
    static PixelSize fitWithin(PixelSize size, PixelSize room);
    /// A box with the text and a button to dismiss it, for an error that ends the program before
    /// it has a window. Returns when the box is dismissed, at once without a display.
    static void showError(const std::string& title, const std::string& text);
    /// The open window, or an offscreen one that lasts to the end of the run; null without GL.
    static Window* openOrOffscreen();
    ~Window();

    PixelSize size() const;
    /// How the run's view lies in the window now.
    Letterbox letterbox() const;
    Renderer& renderer() { return *m_renderer; }
    /// Draws the director's scene and shows it.
    void showFrame();
    /// Shows what the renderer has drawn.
    void present();

private:
    struct Native;

    Window();

    std::unique_ptr<Native> m_native;
    std::unique_ptr<Renderer> m_renderer;
};

}  // namespace engine
