/*
 * Scans a sprite frame's pixels in its texture for the extent of the ink, first in the frame's
 * units counted down from its top left, then scaled through the node's world box, where y runs up.
 */
#include "support/Ink.h"

#include <algorithm>

#include "engine/drawing/SpriteFrameCache.h"

using namespace engine;

namespace ink {

Rect within(const Node& picture, Point from, Point to) {
    const SpriteFramePtr frame = spriteFrames().find(std::string(picture.appearance().picture));
    if (!frame || frame->place.size.width <= 0) return {};
    const Image pixels = frame->texture->takePixels();
    // Pixels per unit: 200 pixels across a place 100 wide give 2.
    const float density = frame->pixels.size.width / frame->place.size.width;
    // The trimmed picture's top, from the frame's top.
    const float top = frame->size.height - frame->place.top();
    // The corners start crossed, so the first inked pixel sets both. If there is none they stay
    // crossed, and the result is empty.
    Point first{frame->size.width, frame->size.height};
    Point last{0, 0};
    for (int y = 0; y < frame->pixels.size.height; ++y) {
        for (int x = 0; x < frame->pixels.size.width; ++x) {
            const Point unit{frame->place.left() + (x + 0.5f) / density,
                             top + (y + 0.5f) / density};
            const Point at{unit.x / frame->size.width, unit.y / frame->size.height};
            if (at.x < from.x || at.x > to.x || at.y < from.y || at.y > to.y) continue;
            const Point sheet = frame->pixels.origin + Point{x, y};
            if (pixels.at(static_cast<int>(sheet.x), static_cast<int>(sheet.y)).a < 128) continue;
            first = {std::min(first.x, unit.x), std::min(first.y, unit.y)};
            last = {std::max(last.x, unit.x), std::max(last.y, unit.y)};
        }
    }
    if (last.x < first.x) return {};
    const Rect box = picture.worldBox();
    const float scale = box.size.width / frame->size.width;
    // `last.y` is the lowest ink, counted downwards: with the box's top at 200, a scale of 2 and
    // `last.y` at 30, the bottom is 140.
    return {box.left() + first.x * scale, box.top() - last.y * scale, (last.x - first.x) * scale,
            (last.y - first.y) * scale};
}

}  // namespace ink
