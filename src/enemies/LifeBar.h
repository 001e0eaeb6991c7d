// The bar over a wounded enemy. It turns from green to ever brighter red, while a black bar covers
// the lost share from the right. A boss's wears a dark rim round its frame.
#pragma once

#include "engine/drawing/ProgressBar.h"

class LifeBar : public engine::Node {
public:
    /// How far a boss's bar keeps in from the window's edges, where one flush with the edge would
    /// read as cut by it.
    static constexpr float kAirAtTheEdge = 10;

    /// A rimmed bar wears a dark rim round its light frame, to stand out on pale water and dark.
    explicit LifeBar(bool rimmed = false);

    /// Tints the frame, and the dark that covers the lost share, so that a bar that is not an
    /// enemy's wears the colours of what it is on; the life's own colours stay.
    void setTint(engine::Color color);
    /// Shows this percentage of life for a time.
    void show(int percent, float seconds);
    /// Shows no life at all, for a moment, where the role fell.
    void showEmpty();
    /// Out of sight until it is shown again.
    void hide();
    /// Keeps it out of sight for now, while it still counts as shown; untucked, it shows again
    /// for the rest of its time.
    void setTucked(bool tucked);
    /// Whether it is showing its life, tucked away or not.
    bool isShown() const { return m_shown; }
    /// Half its drawn width, in its parent's units.
    float halfWidth() const;
    /// How far its rim, if it wears one, stands out round that, in its parent's units.
    float rimWidth() const;
    /// What its frame covers when placed there, in its parent's units.
    engine::Rect boxAt(engine::Point place) const;

private:
    void hideAfter(float seconds);

    engine::Sprite* m_box;
    engine::Sprite* m_fill;
    engine::ProgressBar* m_lost;
    /// How far the rim stands out round the frame, in the bar's own units.
    float m_rim = 0;
    bool m_shown = false;
    bool m_tucked = false;
};
