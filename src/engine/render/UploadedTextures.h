// The current GL context's copies of textures. A copy is made on first use and freed after its
// texture is gone or has put its pixels away.
#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/drawing/Texture.h"

namespace engine {

class UploadedTextures {
public:
    UploadedTextures();
    ~UploadedTextures();
    UploadedTextures(const UploadedTextures&) = delete;
    UploadedTextures& operator=(const UploadedTextures&) = delete;

    /// Null binds plain white. A texture that cannot be read is fully transparent.
    void bind(Texture* texture, std::size_t slot = 0);
    /// Makes the copy ahead of the first draw, leaving it bound. Until a frame draws it, it is not
    /// counted as unbound: it was sent for a screen that is sure to come.
    void sendAhead(Texture& texture);
    /// Call before each frame: a new texture may have the address of one that is gone.
    void freeUnused();
    /// Call once at the start of each frame, before its binds.
    void startFrame() { ++m_frame; }
    long frame() const { return m_frame; }
    /// The textures whose copies no bind has used for at least `frames` frames.
    std::vector<TexturePtr> unboundFor(long frames) const;

private:
    struct Copy {
        std::weak_ptr<Texture> original;
        unsigned name = 0;
        /// The texture's takings when the copy was made.
        int takings = 0;
        bool smooth = true;
        /// The frame of the last bind; none while the copy has only been sent ahead.
        std::optional<long> boundIn;

        bool isOld() const;
    };

    std::unordered_map<const Texture*, Copy> m_copies;
    /// `Texture::changes` when the copies were last looked over.
    unsigned long m_lookedOverAt = 0;
    long m_frame = 0;
    unsigned m_white;
};

/// Makes a GL texture and leaves it bound. Without pixels its content is undefined.
unsigned createGlTexture(PixelSize size, const Pixel* pixels);

}  // namespace engine
