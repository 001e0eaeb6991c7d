/*
 * Draws a sprite's picture through a clip rectangle that grows with a percentage, so the picture
 * keeps its scale and is merely cut. The sprite serves as the source of the picture, while the bar
 * draws it with its own transform, tint and opacity. The two actions only move the percentage over
 * time.
 */
#include "engine/drawing/ProgressBar.h"

#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/render/Canvas.h"

namespace engine {

// A null picture becomes an empty sprite, so the other methods need no check. Size and tint are
// copied once, and later changes to the sprite's do not reach the bar.
ProgressBar::ProgressBar(Sprite* picture, Grows grows)
    : m_picture(picture ? picture : make<Sprite>()), m_grows(grows) {
    setAnchorPoint(anchor::kCenter);
    setContentSize(m_picture->contentSize());
    setColor(m_picture->color());
    setOpacity(m_picture->opacity());
}

void ProgressBar::setPercentage(float percentage) {
    // A value that is not a number fails the comparison and gives 0.
    m_percentage = percentage > 0 ? std::min(percentage, 100.f) : 0;
}

Appearance ProgressBar::appearance() const {
    return m_picture->appearance();
}

Rect ProgressBar::shownPart() const {
    const auto [width, height] = contentSize();
    // At 25 percent of a width of 200 the part is 50 wide; growing leftwards it starts at 150.
    const Size part = contentSize() * (m_percentage / 100);
    switch (m_grows) {
        case Grows::Rightwards: return {0, 0, part.width, height};
        case Grows::Leftwards: return {width - part.width, 0, part.width, height};
        case Grows::Upwards: return {0, 0, width, part.height};
        case Grows::Downwards: return {0, height - part.height, width, part.height};
    }
    return {};
}

void ProgressBar::draw(Canvas& canvas, const Affine& toWorld) {
    canvas.pushClip(shownPart().corners(), toWorld);
    m_picture->drawPicture(canvas, toWorld, color(), opacity());
    canvas.popClip();
}

Action progressTo(ProgressBar& bar, float seconds, float percentage) {
    // Shared by both steps: the first stores the percentage when the sequence starts, not when it
    // is made, and the tween reads it.
    const auto from = std::make_shared<float>();
    return sequence(call([&bar, from] { *from = bar.percentage(); }),
                    tween(seconds, [&bar, from, percentage](float progress) {
                        bar.setPercentage(std::lerp(*from, percentage, progress));
                    }));
}

Action progressFromTo(ProgressBar& bar, float seconds, float from, float to) {
    // The start is fixed here, whatever the bar shows when the action runs.
    return tween(seconds, [&bar, from, to](float progress) {
        bar.setPercentage(std::lerp(from, to, progress));
    });
}

}  // namespace engine
