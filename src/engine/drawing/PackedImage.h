// A decoded picture squeezed for keeping until it is drawn. Sheets are half clear and drawn in
// few colours, so it takes a fifth of its pixels' room or less, and it opens again in a few
// milliseconds, far quicker than the file decodes.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/drawing/Image.h"

namespace engine {

class PackedImage {
public:
    /// Packs rows as they come, from the top, so that a picture need never be unpacked whole.
    class Packer {
    public:
        Packer();
        ~Packer();
        Packer(const Packer&) = delete;
        Packer& operator=(const Packer&) = delete;

        /// Rows as wide as the first ones.
        void add(const Image& rows);
        /// Empty when no rows came, or the packing failed.
        PackedImage finish();

    private:
        void pack(const void* bytes, std::size_t length, bool isLast);

        struct Stream;
        std::unique_ptr<Stream> m_stream;
        PixelSize m_size;
        bool m_opaque = true;
        bool m_failed = false;
        std::vector<std::byte> m_bytes;
    };

    PackedImage() = default;
    /// An empty image packs to an empty one.
    explicit PackedImage(const Image& image);
    /// Decodes the file a band of rows at a time and packs them as they come; empty when it
    /// cannot be decoded.
    static PackedImage read(const std::string& path);

    Image unpack() const;
    /// The rows from the top, a band of `rowsAtATime` at a time, without unpacking the whole. False
    /// when the packing turns out to be damaged, after some bands perhaps.
    bool unpack(int rowsAtATime, const std::function<void(int top, Image rows)>& take) const;
    PixelSize size() const { return m_size; }
    bool isOpaque() const { return m_opaque; }
    std::size_t bytes() const { return m_bytes.size(); }

private:
    PixelSize m_size;
    bool m_opaque = false;
    std::vector<std::byte> m_bytes;
};

}  // namespace engine
