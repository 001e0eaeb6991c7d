// A picture that can be drawn. Frames and sprites share it, so it outlives its place in the cache.
// It keeps no pixels, only the way to get them: a run that draws nothing decodes nothing. Pixels
// that arrive before they are wanted wait packed.
#pragma once

#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/drawing/Coverage.h"
#include "engine/drawing/PackedImage.h"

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
    PixelSize uploadedSize() const { return m_uploadedSize; }
    float density() const { return m_density; }
    /// Smooth or nearest-pixel filtering; smooth at first.
    void setSmooth(bool smooth) { m_smooth = smooth; }
    bool isSmooth() const { return m_smooth; }

    /// The first `takePixels` then gets them from the loader thread.
    void expectPixels(std::future<Image> pixels) { m_expected = std::move(pixels); }
    /// The same for a picture that waits to be drawn: from its arrival until the first
    /// `takePixels` it takes up only its packed room.
    void expectPixels(std::future<PackedImage> pixels) { m_expectedPacked = std::move(pixels); }
    bool isDecoding() const;
    /// Whether pixels from the loader thread have arrived and wait to be taken.
    bool hasArrivedPixels() const { return (m_expected.valid() || isPacked()) && !isDecoding(); }
    /// Keeps packed pixels that have arrived, and so learns whether the picture is opaque before
    /// it is first drawn.
    void receive();
    /// Empty, after one line in the log, when the picture turns out to be unreadable.
    Image takePixels();
    /// Whether the pixels wait packed, or are on their way so.
    bool isPacked() const { return m_expectedPacked.valid() || m_packed; }
    /// Takes packed pixels a band of rows at a time, so that they are never all unpacked at once.
    /// False, after one line in the log, when they turn out to be unreadable.
    bool takePackedRows(int rowsAtATime, const std::function<void(int top, Image rows)>& take);
    /// Lets the pixels that were taken go, for a picture that no screen will draw for a while: they
    /// come back as they first came, packed from the loader thread, and wait for the next draw.
    /// Without `pixels`, the next draw reads them from the source again. Nothing happens to a
    /// picture whose pixels have not been taken.
    void putAway(std::optional<std::future<PackedImage>> pixels);
    /// Whether the pixels have been taken and not put away since.
    bool isTaken() const { return m_isTaken; }
    /// How often the pixels have been taken, so that a copy made from earlier ones is known to be
    /// old.
    int takings() const { return m_takings; }
    /// Known once the pixels have been taken or received; false until then.
    bool isOpaque() const { return m_opaque; }
    /// Whether `coverage` is known: the pixels have been taken at least once.
    bool hasTakenPixels() const { return m_takings > 0; }
    /// Null for an opaque picture, one that could not be read, or before the pixels are taken.
    const Coverage* coverage() const { return m_coverage ? &*m_coverage : nullptr; }

    /// What all the textures that exist take up: once drawn, or as soon as they are made, all
    /// their pixels; packed pixels from their arrival until they are drawn.
    static std::size_t liveBytes();
    /// Goes up each time that any texture has its pixels taken or put away, or is freed: a copy
    /// made from a texture's pixels can only have become old since this last changed.
    static unsigned long changes();

private:
    std::size_t bytes() const { return sizeof(Pixel) * m_size.width * m_size.height; }
    void count(std::size_t bytes);
    void markTaken();

    std::string m_name;
    PixelSize m_size;
    PixelSize m_uploadedSize;
    float m_density;
    std::function<Image()> m_source;
    std::future<Image> m_expected;
    std::future<PackedImage> m_expectedPacked;
    std::optional<PackedImage> m_packed;
    std::size_t m_counted = 0;
    bool m_smooth = true;
    bool m_opaque = false;
    bool m_isTaken = false;
    int m_takings = 0;
    std::optional<Coverage> m_coverage;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace engine
