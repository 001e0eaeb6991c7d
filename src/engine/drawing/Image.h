// Pixels in memory, and the PNG and JPEG files they come from and go to. Any thread may use it;
// paths are full paths.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// The colour is premultiplied by the alpha.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    constexpr bool operator==(const Pixel&) const = default;
};

struct PixelSize {
    int width = 0;
    int height = 0;

    constexpr bool operator==(const PixelSize&) const = default;
};

struct Image {
    static constexpr int kLongestSide = 8192;

    Image() = default;
    explicit Image(PixelSize size, Pixel fill = {})
        : size(size), pixels(static_cast<std::size_t>(size.width) * size.height, fill) {}

    /// From the file's header alone; none when it is not a picture or is cut short.
    static std::optional<PixelSize> measure(const std::string& path);
    /// Empty when the file cannot be decoded.
    static Image read(const std::string& path);
    /// The same pixels, from the top, a band of `rowsAtATime` rows at a time, so that they are
    /// never all held twice. False when the file cannot be decoded.
    static bool read(const std::string& path, int rowsAtATime,
                     const std::function<void(int top, Image rows)>& take);
    /// JPEG when the path ends that way, otherwise PNG.
    bool write(const std::string& path) const;

    Pixel& at(int x, int y) { return pixels[y * size.width + x]; }
    Pixel at(int x, int y) const { return pixels[y * size.width + x]; }
    bool isOpaque() const;

    PixelSize size;
    /// Row by row from the top.
    std::vector<Pixel> pixels;
};

}  // namespace engine
