#pragma once

#include <vector>

#include "art/Image.h"

namespace bake {

// Packs images into one texture, as small as it finds. Each is trimmed to what is visible and
// equal ones are stored once. Each has its border repeated round it, so that filtering never
// reaches a neighbour.
class Atlas {
public:
    struct Slot {
        Rect area;                     // in the texture; of no size for an invisible image
        int offsetX = 0, offsetY = 0;  // what was trimmed off the left and the top
    };

    // Throws when the images do not fit the largest texture.
    explicit Atlas(const std::vector<Image>& images);

    const Image& texture() const { return m_texture; }
    const Slot& slot(size_t image) const { return m_slots[image]; }

private:
    Image m_texture;
    std::vector<Slot> m_slots;
};

}  // namespace bake
