#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace bake {

struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
};

// A picture in memory: straight alpha, rows from the top.
class Image {
public:
    using Pixel = std::array<uint8_t, 4>;  // red, green, blue, alpha
    enum class Compression { Quick, Tight };

    Image(int width = 0, int height = 0);

    // Draws a document over the whole of a new image.
    static Image fromSvg(const std::string& document, int width, int height);
    static Image fromPng(const std::string& bytes);
    std::string toPng(Compression compression = Compression::Tight) const;
    std::string toJpeg() const;

    int width() const { return m_width; }
    int height() const { return m_height; }
    Pixel& at(int x, int y) { return m_pixels[y * m_width + x]; }
    const Pixel& at(int x, int y) const { return m_pixels[y * m_width + x]; }

    // The smallest rectangle that holds all that is visible; of no size when nothing is.
    Rect visibleArea() const;

    // Beyond the image's border, the pixels on the border are repeated.
    Image cut(const Rect& area) const;
    void paste(const Image& image, int x, int y);

    // Equal but for rounding, as a drawing is to itself moved by whole pixels.
    bool looksLike(const Image& other) const;

    bool operator==(const Image&) const = default;

private:
    int m_width, m_height;
    std::vector<Pixel> m_pixels;
};

}  // namespace bake
