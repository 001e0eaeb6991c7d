// A picture that can be drawn. Frames and sprites share it, so it outlives its place in the cache.
// It keeps no pixels, only the way to get them: a run that draws nothing decodes nothing.
#pragma once

#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/drawing/Coverage.h"
#include "engine/drawing/Image.h"

namespace engine {

class Texture : public std::enable_shared_from_this<Texture> {
public:
    /// Whether a density, in pixels a design unit, could be ours. Ours lie between a quarter and
    /// two; far outside, only damage explains them, and a picture shrunk to nothing or blown up
    /// past the screen could hide the way on.
    static bool isPlausibleDensity(float density);

    /// The density is in pixels a design unit.
    Texture(std::string name, PixelSize size, float density, std::function<Image()> source);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    const std::string& name() const { return m_name; }
    /// In design units.
    Size size() const { return {m_size.width / m_density, m_size.height / m_density}; }
    PixelSize pixelSize() const { return m_size; }
    /// The same, but that a side which is a power of two is a little longer. Software GL compiles
    /// a shader anew, in mid-frame, for every mix of such textures and others that it meets.
    PixelSize uploadedSize() const;
    float density() const { return m_density; }
    /// Smooth or nearest-pixel filtering; smooth at first.
    void setSmooth(bool smooth) { m_smooth = smooth; }
    bool isSmooth() const { return m_smooth; }

    /// The first `takePixels` then gets them from the loader thread.
    void expectPixels(std::future<Image> pixels) { m_expected = std::move(pixels); }
    bool isDecoding() const;
    bool hasDecodedPixels() const { return m_expected.valid() && !isDecoding(); }
    /// Empty, after one line in the log, when the picture turns out to be unreadable.
    Image takePixels();
    /// Known once the pixels have been taken; false until then.
    bool isOpaque() const { return m_opaque; }
    /// Whether `coverage` is known: the pixels have been taken.
    bool hasTakenPixels() const { return m_taken; }
    /// Null for an opaque picture, one that could not be read, or before the pixels are taken.
    const Coverage* coverage() const { return m_coverage ? &*m_coverage : nullptr; }

    /// What all the textures that exist would take up once drawn.
    static std::size_t liveBytes();

private:
    std::size_t bytes() const { return sizeof(Pixel) * m_size.width * m_size.height; }

    std::string m_name;
    PixelSize m_size;
    float m_density;
    std::function<Image()> m_source;
    std::future<Image> m_expected;
    bool m_smooth = true;
    bool m_opaque = false;
    bool m_taken = false;
    std::optional<Coverage> m_coverage;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace engine
