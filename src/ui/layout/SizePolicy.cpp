/*
 * Limits are applied in a fixed order: first the fixed minimum and maximum, then the fractions of
 * other nodes, then the shape. A later step can break an earlier limit, so the shape may take a
 * side below its minimum.
 */
#include "ui/layout/SizePolicy.h"

#include <algorithm>
#include <optional>

using namespace engine;

namespace uilib {

Size SizePolicy::getPreferedSize() const {
    // The size of the largest child is passed on without the fixed limits.
    return m_preferChildMax ? getChildMaxPreferedSize() : clamped(m_preferedSize);
}

Size SizePolicy::adjustSize(Size size) const {
    return shaped(withinReferences(clamped(size)));
}

// Not std::clamp: the maximum may lie below the minimum, and then it wins.
Size SizePolicy::clamped(Size size) const {
    return {std::min(std::max(size.width, m_minimumSize.width), m_maximumSize.width),
            std::min(std::max(size.height, m_minimumSize.height), m_maximumSize.height)};
}

Size SizePolicy::withinReferences(Size size) const {
    const auto bound = [this](const Limit& limit) {
        return limit.reference.empty() ? std::nullopt
                                       : std::optional(getRefSize(limit.reference) * limit.ratio);
    };
    if (const auto most = bound(m_maxWidth)) size.width = std::min(size.width, most->width);
    if (const auto most = bound(m_maxHeight)) size.height = std::min(size.height, most->height);
    // The minimums come last and win here, the opposite of `clamped`: at most 100 and at least 150
    // gives 150.
    if (const auto least = bound(m_minWidth)) size.width = std::max(size.width, least->width);
    if (const auto least = bound(m_minHeight)) size.height = std::max(size.height, least->height);
    return size;
}

Size SizePolicy::shaped(Size size) const {
    constexpr float kSmallestRatio = 0.001f;
    if (std::abs(aspectRatio) <= kSmallestRatio) return size;
    // With ratio 0.5, 200 by 150 loses height and becomes 200 by 100, while 200 by 50 loses width
    // and becomes 100 by 50.
    if (size.height > aspectRatio * size.width) return {size.width, aspectRatio * size.width};
    return {std::min(size.width, size.height / aspectRatio), size.height};
}

}  // namespace uilib
