#pragma once

#include <optional>
#include <vector>

#include "art/Image.h"

namespace bake {

// Rectangles laid side by side in as small an area as it finds. The tallest go first, each to the
// topmost place that has room for it, so that small ones fill the holes between the large.
struct Packing {
    std::vector<Rect> cells;  // in the order they were given
    int width = 1, height = 1;

    // Places the cells by their sizes; nothing if they need more than `largestSide` either way.
    static std::optional<Packing> tightest(const std::vector<Rect>& cells, int largestSide);
};

}  // namespace bake
