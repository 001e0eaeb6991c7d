/*
 * Draws SVG documents into pixels, converts pixels to and from PNG and JPEG, and offers the
 * trimming, comparing and copying that an atlas needs. Pixels are kept in straight alpha without
 * gaps between rows, and both the libraries' calls and the loops here rely on that layout.
 * Failures reported by the SVG and PNG libraries become BakeErrors.
 */
#include "art/Image.h"

#include <librsvg/rsvg.h>
#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
// jpeglib.h needs <cstdio> before it.
#include <jpeglib.h>

#include "support/BakeError.h"
#include "support/Owned.h"
#include "svg/Typefaces.h"

namespace bake {
namespace {

constexpr int kAlpha = 3;
constexpr int kJpegQuality = 92;

void throwIfSet(GError* error) {
    // Takes ownership of the error, so it is freed also when the exception leaves; the message is
    // copied into the exception's string before that.
    if (const Owned<GError, g_error_free> owned(error); owned)
        throw BakeError(std::string("cannot be drawn: ") + owned->message);
}

// Cairo stores colours multiplied by alpha; this divides them again, rounding to nearest. Red 64
// at alpha 128 gives (64 * 255 + 64) / 128 = 128. Alpha 0 returns early, as there is nothing to
// divide by, and the result is capped at 255 for a channel larger than its alpha.
Image::Pixel straighten(uint32_t argb) {
    const uint32_t alpha = argb >> 24;
    if (alpha == 0) return {};
    const auto channel = [&](int shift) {
        return uint8_t(std::min(255u, ((argb >> shift & 0xff) * 255 + alpha / 2) / alpha));
    };
    return {channel(16), channel(8), channel(0), uint8_t(alpha)};
}

}  // namespace

// The product is computed as size_t so that it cannot overflow an int. All pixels start as zeros,
// which is transparent.
Image::Image(int width, int height)
    : m_width(width), m_height(height), m_pixels(size_t(width) * height) {}

Image Image::fromSvg(const std::string& document, int width, int height) {
    useTypefaces();
    GError* error = nullptr;
    // The stream reads the document's bytes in place without owning them, so the document has to
    // outlive it.
    const Owned<GInputStream, g_object_unref> stream(
        g_memory_input_stream_new_from_data(document.data(), document.size(), nullptr));
    const Owned<RsvgHandle, g_object_unref> svg(rsvg_handle_new_from_stream_sync(
        stream.get(), nullptr, RSVG_HANDLE_FLAG_UNLIMITED, nullptr, &error));
    // This check must precede any use of the handle, which is null after a failure. It also means
    // that error is null again for the second call.
    throwIfSet(error);

    const Owned<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    const Owned<cairo_t, cairo_destroy> pen(cairo_create(surface.get()));
    const RsvgRectangle viewport{0, 0, double(width), double(height)};
    rsvg_handle_render_document(svg.get(), pen.get(), &viewport, &error);
    throwIfSet(error);
    // Cairo requires a flush before the pixels are read directly.
    cairo_surface_flush(surface.get());

    Image image(width, height);
    const auto* drawn = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface.get()));
    // All pixels can be read in one run because a row in this format takes exactly 4 bytes a
    // pixel, with no padding.
    std::transform(drawn, drawn + image.m_pixels.size(), image.m_pixels.begin(), straighten);
    return image;
}

Image Image::fromPng(const std::string& bytes) {
    png_image png{.version = PNG_IMAGE_VERSION};
    png_image_begin_read_from_memory(&png, bytes.data(), bytes.size());
    // Set after the header is read, this asks libpng to convert whatever the file holds to the
    // layout of Pixel.
    png.format = PNG_FORMAT_RGBA;
    Image image(png.width, png.height);
    if (!png_image_finish_read(&png, nullptr, image.m_pixels.data(), 0, nullptr))
        throw BakeError(png.message);
    return image;
}

std::string Image::toPng(Compression compression) const {
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = uint32_t(m_width),
                  .height = uint32_t(m_height),
                  .format = PNG_FORMAT_RGBA,
                  .flags = compression == Compression::Quick ? PNG_IMAGE_FLAG_FAST : 0u};
    // An upper bound for the encoded size; the write replaces it with the true size, to which the
    // string is then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, m_pixels.data(), 0, nullptr))
        throw BakeError(png.message);
    return bytes.substr(0, size);
}

std::string Image::toJpeg() const {
    jpeg_compress_struct jpeg;
    jpeg_error_mgr errors;
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&jpeg, &buffer, &size);
    jpeg.image_width = m_width;
    jpeg.image_height = m_height;
    jpeg.input_components = sizeof(Pixel);
    // The fourth byte of each pixel is skipped, so alpha is lost and a fully transparent pixel
    // shows its stored colour, which is black for one that fromSvg made.
    jpeg.in_color_space = JCS_EXT_RGBX;
    // The defaults depend on the input colour space set above and overwrite quality and sampling,
    // so those two must follow.
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, kJpegQuality, true);
    // Colour at full resolution, or ink outlines get fringes.
    jpeg.comp_info[0].h_samp_factor = jpeg.comp_info[0].v_samp_factor = 1;

    jpeg_start_compress(&jpeg, true);
    for (int y = 0; y < m_height; ++y) {
        JSAMPROW row = const_cast<JSAMPROW>(at(0, y).data());
        jpeg_write_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    // The library allocated the buffer with malloc. It is freed on return, after the string has
    // copied it.
    const Owned<unsigned char, free> owned(buffer);
    return {buffer, buffer + size};
}

Rect Image::visibleArea() const {
    // Right and bottom lie one past the last visible pixel: pixels at (2, 3) and (4, 3) give x 2,
    // y 3, width 3, height 1. Right stays 0 only if nothing is visible.
    int left = m_width, top = m_height, right = 0, bottom = 0;
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            if (at(x, y)[kAlpha] == 0) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    return right == 0 ? Rect{} : Rect{left, top, right - left, bottom - top};
}

bool Image::looksLike(const Image& other) const {
    constexpr int kLargestError = 40;
    constexpr double kMeanError = 0.5;
    if (m_width != other.m_width || m_height != other.m_height) return false;
    double errors = 0, visible = 0;
    for (size_t i = 0; i < m_pixels.size(); ++i) {
        const Pixel &a = m_pixels[i], &b = other.m_pixels[i];
        int error = std::abs(a[kAlpha] - b[kAlpha]);
        // Colours are weighted by alpha, so a difference in a nearly invisible pixel counts
        // little: 255 against 0 at alpha 10 is an error of 10.
        for (int colour = 0; colour < kAlpha; ++colour)
            error = std::max(error, std::abs(a[colour] * a[kAlpha] - b[colour] * b[kAlpha]) / 255);
        if (error > kLargestError) return false;
        errors += error;
        visible += a[kAlpha] > 0;
    }
    // One pixel may differ by up to 40, but the sum is held to half a step for each visible pixel:
    // 100 visible pixels allow a total of 50.
    return errors <= kMeanError * visible;
}

Image Image::cut(const Rect& area) const {
    Image piece(area.width, area.height);
    for (int y = 0; y < area.height; ++y) {
        // Clamping repeats the border pixels. It needs an image of at least one pixel, as an empty
        // one has no valid range.
        const int row = std::clamp(area.y + y, 0, m_height - 1);
        for (int x = 0; x < area.width; ++x)
            piece.at(x, y) = at(std::clamp(area.x + x, 0, m_width - 1), row);
    }
    return piece;
}

// Overwrites the pixels, alpha included, without blending. Nothing is clipped, so the image must
// fit wholly at this position.
void Image::paste(const Image& image, int x, int y) {
    for (int row = 0; row < image.m_height; ++row)
        std::copy_n(&image.at(0, row), image.m_width, &at(x, y + row));
}

}  // namespace bake
