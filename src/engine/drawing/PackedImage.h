// A decoded picture squeezed for keeping until it is drawn. Sheets are half clear and drawn in
// few colours, so it takes a fifth of its pixels' room or less, and it opens again in a few
// milliseconds, far quicker than the file decodes.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "engine/drawing/Image.h"

namespace engine {

class PackedImage {
public:
    PackedImage() = default;
    /// An empty image packs to an empty one.
    explicit PackedImage(const Image& image);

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
