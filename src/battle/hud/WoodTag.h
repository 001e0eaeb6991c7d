// The small wooden tag that a figure of the HUD sits on, which keeps it readable over the play and
// over a pale sky: the ammunition's count above its slot, and the target under the game type.
#pragma once

#include <algorithm>

#include "battle/BattleMap.h"
#include "core/PiecedBox.h"

namespace woodTag {

inline constexpr float kCorner = 11;
/// Its natural height: it has no side pieces, and grows taller only as a whole.
inline constexpr float kHeight = 2 * kCorner;
inline const PiecedBox::Family kFamily{.stem = "supplytag", .corner = kCorner, .edge = 12};

/// Behind words that lie in this rectangle of the parent's space, reaching `margin` beyond their
/// ends and `height` tall, centred on them.
inline PiecedBox* putBehind(engine::Node& parent, const engine::Rect& words, float margin,
                            float height, int z) {
    const float scale = std::max(height, kHeight) / kHeight;
    const engine::Size size{std::max((words.size.width + 2 * margin) / scale, kHeight), kHeight};
    PiecedBox* tag = put(parent, make<PiecedBox>(kFamily, size),
                         words.center() - engine::Point{size.width, size.height} * (scale / 2), z);
    tag->setScale(scale);
    return tag;
}

}  // namespace woodTag
