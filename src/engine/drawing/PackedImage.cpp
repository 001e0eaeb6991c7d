/*
 * Packs rows of pixels through one zstd stream into a growing byte vector, and opens them again
 * band by band. A Packer gathers size, opacity and bytes over its add calls, and finish closes the
 * zstd frame and moves them into a PackedImage; the constructor and read both go this way. A
 * failure stays in m_failed, after which nothing more is packed and the result is empty. Unpacking
 * makes a decompression stream of its own and changes no member.
 */
#include "engine/drawing/PackedImage.h"

#include <zstd.h>

#include <algorithm>
#include <memory>

namespace engine {
namespace {

/// The fastest level: packing runs on the loader thread beside the decoding, and higher levels
/// win little on flat pictures.
constexpr int kLevel = 1;

/// Rows decoded and packed at a time: a few hundred kilobytes of a large sheet.
constexpr int kRowsAtATime = 64;

// The sizeof comes first, so the whole product is computed in std::size_t and not in the type of
// the sides.
std::size_t byteCount(PixelSize size) {
    return sizeof(Pixel) * size.width * size.height;
}

}  // namespace

struct PackedImage::Packer::Stream {
    std::unique_ptr<ZSTD_CStream, decltype(&ZSTD_freeCStream)> stream{ZSTD_createCStream(),
                                                                      ZSTD_freeCStream};
};

PackedImage::Packer::Packer() : m_stream(std::make_unique<Stream>()) {
    m_failed = ZSTD_isError(
        ZSTD_CCtx_setParameter(m_stream->stream.get(), ZSTD_c_compressionLevel, kLevel));
}

PackedImage::Packer::~Packer() = default;

void PackedImage::Packer::add(const Image& rows) {
    // The height stays 0 until a band is taken, so the first band sets the width. A later band of
    // another width fails the whole packing for good.
    if (m_size.height == 0) m_size.width = rows.size.width;
    m_failed |= rows.size.width != m_size.width;
    if (m_failed) return;
    m_size.height += rows.size.height;
    m_opaque = m_opaque && rows.isOpaque();
    pack(rows.pixels.data(), byteCount(rows.size), false);
}

/// The packed bytes grow a band at a time, and only as far as they are written.
void PackedImage::Packer::pack(const void* bytes, std::size_t length, bool isLast) {
    ZSTD_inBuffer in{bytes, length, 0};
    const ZSTD_EndDirective mode = isLast ? ZSTD_e_end : ZSTD_e_continue;
    // `left` starts at 1 so that the closing call, which brings no input, still runs. Before the
    // end it is enough that the input is consumed, since zstd may hold bytes back; at the end the
    // loop goes on until zstd reports nothing left to flush.
    for (std::size_t left = 1; !m_failed && (in.pos < in.size || (isLast && left > 0));) {
        const std::size_t written = m_bytes.size();
        m_bytes.resize(written + ZSTD_CStreamOutSize());
        ZSTD_outBuffer out{m_bytes.data() + written, m_bytes.size() - written, 0};
        left = ZSTD_compressStream2(m_stream->stream.get(), &out, &in, mode);
        m_failed = ZSTD_isError(left);
        m_bytes.resize(written + out.pos);
    }
}

PackedImage PackedImage::Packer::finish() {
    PackedImage packed;
    if (m_size.height == 0) return packed;
    // Without this the bytes that zstd still holds, and the end of the frame, would be missing.
    pack(nullptr, 0, true);
    if (m_failed) return packed;
    // The move below hands over the vector's capacity too, so the spare room is given up first.
    m_bytes.shrink_to_fit();
    packed.m_size = m_size;
    packed.m_opaque = m_opaque;
    packed.m_bytes = std::move(m_bytes);
    return packed;
}

PackedImage::PackedImage(const Image& image) {
    Packer packer;
    if (!image.pixels.empty()) packer.add(image);
    *this = packer.finish();
}

PackedImage PackedImage::read(const std::string& path) {
    Packer packer;
    const bool isRead =
        Image::read(path, kRowsAtATime, [&packer](int, Image rows) { packer.add(rows); });
    // Bands packed before a failed read are dropped with the packer, so half a picture never comes
    // out.
    return isRead ? packer.finish() : PackedImage();
}

Image PackedImage::unpack() const {
    Image image;
    // One band as high as the picture, so the callback runs once. An empty image has height 0,
    // which the other unpack refuses.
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
    // With 150 rows and 64 at a time the bands start at 0, 64 and 128, and the last has 22 rows.
    for (int top = 0; top < m_size.height; top += rowsAtATime) {
        Image rows({m_size.width, std::min(rowsAtATime, m_size.height - top)});
        ZSTD_outBuffer out{rows.pixels.data(), byteCount(rows.size), 0};
        while (out.pos < out.size) {
            const std::size_t result = ZSTD_decompressStream(stream.get(), &out, &in);
            // A result other than 0 means that the frame goes on; with the input used up and the
            // band not full, the bytes were cut short.
            if (ZSTD_isError(result) || (result != 0 && in.pos == in.size && out.pos < out.size))
                return false;
            // A result of 0 ends the frame, here before the picture had all its rows.
            if (result == 0 && out.pos < out.size) return false;
        }
        take(top, std::move(rows));
    }
    return in.pos == in.size;
}

}  // namespace engine
