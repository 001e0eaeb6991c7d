/*
 * Keeps one picture in memory and lays captured nodes over it, one draw after another, until it is
 * saved. Each capture has a transparent backdrop, so earlier drawing shows through where the new
 * layer is clear.
 */
#include "engine/drawing/RenderTexture.h"

#include "engine/base/Log.h"
#include "engine/platform/Window.h"

namespace engine {
namespace {

Pixel over(Pixel front, Pixel back) {
    const auto mix = [&](int near, int far) {
        // Colours are premultiplied, so the front is added as it is. Adding 127 rounds to the
        // nearest: 128 at alpha 128 over 255 gives 128 + 127 = 255. The min keeps a sum above 255
        // from wrapping round.
        return static_cast<std::uint8_t>(std::min(255, near + (far * (255 - front.a) + 127) / 255));
    };
    return {mix(front.r, back.r), mix(front.g, back.g), mix(front.b, back.b), mix(front.a, back.a)};
}

}  // namespace

RenderTexture::RenderTexture(int width, int height)
    : m_image({std::clamp(width, 1, Image::kLongestSide),
               std::clamp(height, 1, Image::kLongestSide)}) {}

void RenderTexture::draw(Node& node) {
    Window* window = Window::openOrOffscreen();
    // Without a window to render with, the picture stays as it was.
    if (!window) return;
    const Letterbox whole{{m_image.size.width, m_image.size.height}, m_image.size};
    const Image layer = window->renderer().capture(&node, whole, Backdrop::Transparent);
    for (std::size_t i = 0; i < layer.pixels.size(); ++i)
        m_image.pixels[i] = over(layer.pixels[i], m_image.pixels[i]);
}

bool RenderTexture::save(const std::string& path) const {
    const bool saved = m_image.write(path);
    if (!saved) logLine("cannot save the picture ", path);
    return saved;
}

}  // namespace engine
