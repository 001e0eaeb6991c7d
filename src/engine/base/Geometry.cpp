/*
 * Carries rectangles through an affine map and builds the map that undoes one.
 */
#include "engine/base/Geometry.h"

#include <algorithm>

namespace engine {

Rect Affine::apply(const Rect& rect) const {
    const Point corner = apply(rect.origin);
    const Point across{a * rect.size.width, b * rect.size.width};
    const Point up{c * rect.size.height, d * rect.size.height};
    // A negative offset moves the low edge: mirrored with a = -1, a width of 10 puts the left edge
    // 10 left of the mapped origin.
    return {corner.x + std::min(across.x, 0.f) + std::min(up.x, 0.f),
            corner.y + std::min(across.y, 0.f) + std::min(up.y, 0.f),
            std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)};
}

Affine Affine::inverse() const {
    constexpr float kOutOfReach = -1e6f;
    const float det = a * d - b * c;
    if (std::abs(det) < 1e-12f) return {0, 0, 0, 0, kOutOfReach, kOutOfReach};
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

}  // namespace engine
