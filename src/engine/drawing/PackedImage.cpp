#include "engine/drawing/PackedImage.h"

#include <zstd.h>

#include <algorithm>
#include <memory>

namespace engine {
namespace {

/// The fastest level: packing runs on the loader thread beside the decoding, and higher levels
/// win little on flat pictures.
constexpr int kLevel = 1;

std::size_t byteCount(PixelSize size) {
    return sizeof(Pixel) * size.width * size.height;
}

}  // namespace

PackedImage::PackedImage(const Image& image) : m_opaque(image.isOpaque()) {
    if (image.pixels.empty()) return;
    const std::size_t length = byteCount(image.size);
    m_bytes.resize(ZSTD_compressBound(length));
    const std::size_t packed =
        ZSTD_compress(m_bytes.data(), m_bytes.size(), image.pixels.data(), length, kLevel);
    if (ZSTD_isError(packed)) {
        m_bytes.clear();
        return;
    }
    m_bytes.resize(packed);
    m_bytes.shrink_to_fit();
    m_size = image.size;
}

Image PackedImage::unpack() const {
    Image image;
    const bool isWhole =
        unpack(m_size.height, [&image](int, Image rows) { image = std::move(rows); });
    return isWhole ? image : Image();
}

bool PackedImage::unpack(int rowsAtATime,
                         const std::function<void(int top, Image rows)>& take) const {
    if (m_bytes.empty() || rowsAtATime < 1) return false;
    const std::unique_ptr<ZSTD_DStream, decltype(&ZSTD_freeDStream)> stream(ZSTD_createDStream(),
                                                                            ZSTD_freeDStream);
    ZSTD_inBuffer in{m_bytes.data(), m_bytes.size(), 0};
    for (int top = 0; top < m_size.height; top += rowsAtATime) {
        Image rows({m_size.width, std::min(rowsAtATime, m_size.height - top)});
        ZSTD_outBuffer out{rows.pixels.data(), byteCount(rows.size), 0};
        while (out.pos < out.size) {
            const std::size_t result = ZSTD_decompressStream(stream.get(), &out, &in);
            if (ZSTD_isError(result) || (result != 0 && in.pos == in.size && out.pos < out.size))
                return false;
            if (result == 0 && out.pos < out.size) return false;
        }
        take(top, std::move(rows));
    }
    return in.pos == in.size;
}

}  // namespace engine
