/*
 * Measures picture files from their headers and moves whole pictures between files and memory
 * through SDL surfaces laid over the pixels. Files hold straight colour and memory premultiplied,
 * so reading multiplies by the alpha and writing a PNG divides by it again.
 */
#include "engine/drawing/Image.h"

#include <SDL_image.h>

#include <algorithm>
#include <fstream>
#include <memory>

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// A big-endian number; 0 beyond the end of the file.
unsigned numberAt(std::istream& file, std::streamoff offset, int length) {
    file.seekg(offset, offset < 0 ? std::ios::end : std::ios::beg);
    unsigned number = 0;
    while (length-- > 0) number = number << 8 | (file.get() & 0xFF);
    return file ? number : 0;
}

PixelSize sizeAt(std::istream& file, std::streamoff width, std::streamoff height, int length) {
    return {static_cast<int>(numberAt(file, width, length)),
            static_cast<int>(numberAt(file, height, length))};
}

/// Whether each chunk's length leads to the next one and the last chunk ends the file. After a
/// length that damage has changed, the decoder would read on past the end of the file for ever.
bool hasWholeChunks(std::istream& file) {
    constexpr unsigned kEndChunk = 0x49454E44;
    constexpr std::streamoff kSignatureLength = 8, kFraming = 12;
    file.seekg(0, std::ios::end);
    const std::streamoff size = file.tellg();
    // Twelve bytes frame a chunk's data, so an empty end chunk at 100 leads to 112, which must be
    // the file's size. The type is read before `at` moves on.
    for (std::streamoff at = kSignatureLength; at + kFraming <= size;) {
        const unsigned type = numberAt(file, at + 4, 4);
        at += kFraming + numberAt(file, at, 4);
        if (type == kEndChunk) return at == size;
    }
    return false;
}

PixelSize measurePng(std::istream& file) {
    constexpr unsigned kSignature = 0x89504E47;
    if (numberAt(file, 0, 4) != kSignature || !hasWholeChunks(file)) return {};
    return sizeAt(file, 16, 20, 4);
}

PixelSize measureJpeg(std::istream& file) {
    constexpr unsigned kSignature = 0xFFD8, kBaselineFrame = 0xFFC0, kProgressiveFrame = 0xFFC2;
    if (numberAt(file, 0, 2) != kSignature) return {};
    // A segment's length counts its own two bytes but not the marker's, hence the 2 added. A read
    // past the end fails the stream, which ends the loop.
    for (std::streamoff at = 2; file; at += 2 + numberAt(file, at + 2, 2)) {
        const unsigned marker = numberAt(file, at, 2);
        if (marker >= kBaselineFrame && marker <= kProgressiveFrame)
            return sizeAt(file, at + 7, at + 5, 2);
    }
    return {};
}

// The surface borrows the pixels without copying them, so the image must outlive it and keep its
// pixels where they are.
Surface surfaceOver(Image& image) {
    const auto [width, height] = image.size;
    return {SDL_CreateRGBSurfaceWithFormatFrom(image.pixels.data(), width, height, 32,
                                               width * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface};
}

// Rounds to the nearest: 200 at alpha 128 is stored as 100, and comes back as 199. The limit of
// 255 matters when dividing by an alpha smaller than the channel.
void scaleColor(Pixel& pixel, int numerator, int denominator) {
    for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
        *channel = std::min(255, (*channel * numerator + denominator / 2) / denominator);
}

/// The decoders set themselves up on first use, which two threads must not do at once.
void prepareCodecs() {
    [[maybe_unused]] static const int kReady = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

}  // namespace

std::optional<PixelSize> Image::measure(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    PixelSize size = measurePng(file);
    if (size == PixelSize{}) size = measureJpeg(file);
    const auto [shorter, longer] = std::minmax(size.width, size.height);
    // A file that cannot be opened or recognised has size 0 by 0 and ends here, as does a side too
    // large for an int, which turns negative.
    if (shorter < 1 || longer > kLongestSide) return std::nullopt;
    return size;
}

Image Image::read(const std::string& path) {
    Image image;
    const bool isRead =
        read(path, kLongestSide, [&image](int, Image rows) { image = std::move(rows); });
    // A blit may fail after rows have arrived, so the result decides, not the image.
    return isRead ? image : Image();
}

bool Image::read(const std::string& path, int rowsAtATime,
                 const std::function<void(int top, Image rows)>& take) {
    prepareCodecs();
    const Surface decoded(IMG_Load(path.c_str()), SDL_FreeSurface);
    if (!decoded || rowsAtATime < 1) return false;
    // Without this, a picture with alpha would be blended into the clear rows rather than copied
    // with its alpha.
    SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
    for (int top = 0; top < decoded->h; top += rowsAtATime) {
        // The last band may be shorter: 100 rows taken 64 at a time come as 64 and 36.
        Image rows({decoded->w, std::min(rowsAtATime, decoded->h - top)});
        SDL_Rect band{0, top, rows.size.width, rows.size.height};
        if (SDL_BlitSurface(decoded.get(), &band, surfaceOver(rows).get(), nullptr) != 0)
            return false;
        for (Pixel& pixel : rows.pixels) {
            if (pixel.a == 0) {
                pixel = {};
            } else if (pixel.a < 255) {
                scaleColor(pixel, pixel.a, 255);
            }
        }
        take(top, std::move(rows));
    }
    return true;
}

bool Image::write(const std::string& path) const {
    constexpr int kJpegQuality = 90;
    prepareCodecs();
    Image copy = *this;
    const Surface surface = surfaceOver(copy);
    if (!surface || pixels.empty()) return false;
    // JPEG keeps no alpha, so the premultiplied colours go out as they are, which is the picture
    // over black.
    if (path.ends_with(".jpg") || path.ends_with(".jpeg"))
        return IMG_SaveJPG(surface.get(), path.c_str(), kJpegQuality) == 0;
    // The surface looks into `copy`, so it sees these changes though it was made before them.
    for (Pixel& pixel : copy.pixels) {
        if (pixel.a > 0 && pixel.a < 255) scaleColor(pixel, 255, pixel.a);
    }
    return IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

// True for an image without pixels as well.
bool Image::isOpaque() const {
    return std::ranges::all_of(pixels, [](Pixel pixel) { return pixel.a == 255; });
}

}  // namespace engine
