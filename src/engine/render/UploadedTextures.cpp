/*
 * Makes, reuses and frees the GL copies that stand behind textures. `bind` looks a texture up by
 * address, uploads it whole or in bands if its copy is old, and stamps the copy with the current
 * frame. That stamp is what `unboundFor` measures idleness by, while `isOld` decides both when
 * `bind` uploads again and when `freeUnused` deletes.
 */
#include "engine/render/UploadedTextures.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <utility>

#include "engine/base/LoadingTime.h"

namespace engine {
namespace {

/// Not a power of two, like every `Texture::uploadedSize`.
constexpr PixelSize kPlainSize{3, 3};
constexpr Pixel kWhite{255, 255, 255, 255};

void setFilter(bool smooth) {
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, filter, smooth ? GL_LINEAR : GL_NEAREST);
}

/// Packed pixels go to the driver in bands of about this size, which the cache holds.
constexpr int kBandBytes = 256 * 1024;

/// The last column and row are repeated, so that the edge is sampled as before.
Image extended(Image image, PixelSize size) {
    // The size asked for must be no smaller than the image either way, and the image must not be
    // empty: the filling below reads its last row and the last pixel copied.
    if (image.size == size) return image;
    Image larger(size);
    for (int y = 0; y < size.height; ++y) {
        const Pixel* row = &image.at(0, std::min(y, image.size.height - 1));
        Pixel* rest = std::copy_n(row, image.size.width, &larger.at(0, y));
        std::fill_n(rest, size.width - image.size.width, rest[-1]);
    }
    return larger;
}

unsigned uploadWhole(Texture& texture) {
    Image image = texture.takePixels();
    image = image.pixels.empty() ? Image(kPlainSize)
                                 : extended(std::move(image), texture.uploadedSize());
    return createGlTexture(image.size, image.pixels.data());
}

/// Without ever holding all the pixels unpacked beside the driver's copy of them.
unsigned uploadInBands(Texture& texture) {
    const PixelSize size = texture.uploadedSize();
    const unsigned name = createGlTexture(size, nullptr);
    // At four bytes a pixel, a width of 1024 gives 64 rows a band. A row larger than a band still
    // goes up, one at a time.
    const int rowsAtATime = std::max<int>(1, kBandBytes / (sizeof(Pixel) * size.width));
    const int pictureHeight = texture.pixelSize().height;
    const bool isWhole = texture.takePackedRows(rowsAtATime, [&](int top, Image rows) {
        // The last band fills the rows below the picture too, as a whole picture is extended.
        const int height =
            top + rows.size.height == pictureHeight ? size.height - top : rows.size.height;
        // A picture 100 rows high, uploaded as 104, may end in a band of 36 rows from row 64; that
        // band grows to 40.
        rows = extended(std::move(rows), {size.width, height});
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, size.width, height, GL_RGBA, GL_UNSIGNED_BYTE,
                        rows.pixels.data());
    });
    // Some bands may have gone up before the reading failed, so the half-filled texture is
    // replaced by a small blank one.
    if (!isWhole) {
        glDeleteTextures(1, &name);
        return createGlTexture(kPlainSize, Image(kPlainSize).pixels.data());
    }
    return name;
}

}  // namespace

unsigned createGlTexture(PixelSize size, const Pixel* pixels) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    // Matches the initial `Copy::smooth`, so `bind` sets the filter only for a texture that
    // differs. Neither filter uses mipmaps, and OpenGL ES 2.0 samples sizes that are not powers of
    // two only without mipmaps and with clamped edges.
    setFilter(true);
    for (const GLenum side : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, side, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels);
    return name;
}

UploadedTextures::UploadedTextures()
    : m_white(createGlTexture(kPlainSize, Image(kPlainSize, kWhite).pixels.data())) {}

UploadedTextures::~UploadedTextures() {
    glDeleteTextures(1, &m_white);
    for (const auto& [texture, copy] : m_copies) glDeleteTextures(1, &copy.name);
}

void UploadedTextures::bind(Texture* texture, std::size_t slot) {
    // The unit is chosen first, because both an upload and the final bind act on the active one.
    glActiveTexture(GL_TEXTURE0 + slot);
    if (!texture) return glBindTexture(GL_TEXTURE_2D, m_white);
    // A first use inserts an empty copy, which counts as old. Its name is 0, which
    // glDeleteTextures ignores.
    Copy& copy = m_copies[texture];
    if (copy.isOld()) {
        const LoadingTimer loading;
        glDeleteTextures(1, &copy.name);
        const unsigned name = texture->isPacked() ? uploadInBands(*texture) : uploadWhole(*texture);
        // The takings are read after the upload has taken the pixels, so that the copy does not
        // look old at the next bind.
        copy = {texture->weak_from_this(), name, texture->takings()};
    }
    copy.boundIn = m_frame;
    glBindTexture(GL_TEXTURE_2D, copy.name);
    if (copy.smooth != texture->isSmooth()) setFilter(copy.smooth = texture->isSmooth());
}

void UploadedTextures::sendAhead(Texture& texture) {
    // Asked before the bind, which makes the copy current. Only a fresh copy loses its frame
    // stamp; one that was already there keeps it.
    const bool isNew = m_copies[&texture].isOld();
    bind(&texture);
    if (isNew) m_copies[&texture].boundIn.reset();
}

void UploadedTextures::freeUnused() {
    const unsigned long changes = Texture::changes();
    // With no texture changed since the last look, no copy is walked over, which keeps the call
    // cheap in every frame.
    if (changes == m_lookedOverAt) return;
    m_lookedOverAt = changes;
    std::erase_if(m_copies, [](const auto& entry) {
        const Copy& copy = entry.second;
        const bool isUnused = copy.isOld();
        if (isUnused) glDeleteTextures(1, &copy.name);
        return isUnused;
    });
}

std::vector<TexturePtr> UploadedTextures::unboundFor(long frames) const {
    std::vector<TexturePtr> unbound;
    for (const auto& [texture, copy] : m_copies) {
        // For 900 frames, a copy last bound in frame 100 is listed from frame 1000 on.
        if (!copy.boundIn || m_frame - *copy.boundIn < frames || copy.isOld()) continue;
        if (TexturePtr original = copy.original.lock()) unbound.push_back(std::move(original));
    }
    return unbound;
}

// A copy is old when its texture is gone, has its pixels back, or has had them taken again since
// the upload. The weak pointer also tells a new texture from a dead one at the same address.
bool UploadedTextures::Copy::isOld() const {
    const TexturePtr texture = original.lock();
    return !texture || !texture->isTaken() || texture->takings() != takings;
}

}  // namespace engine
