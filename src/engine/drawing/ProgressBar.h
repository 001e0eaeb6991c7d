// Shows a part of a sprite's picture, cropped, not squeezed. It has the sprite's size and tint,
// anchors at its centre, and starts at 0 percent.
#pragma once

#include "engine/drawing/Sprite.h"

namespace engine {

class ProgressBar : public Node {
public:
    enum class Grows { Rightwards, Leftwards, Upwards, Downwards };

    explicit ProgressBar(Sprite* picture, Grows grows = Grows::Rightwards);

    /// Kept within 0 to 100.
    void setPercentage(float percentage);
    float percentage() const { return m_percentage; }

    Appearance appearance() const override;

protected:
    void draw(Canvas& canvas, const Affine& toWorld) override;

private:
    Rect shownPart() const;

    Ref<Sprite> m_picture;
    Grows m_grows;
    float m_percentage = 0;
};

/// To be run by that bar.
Action progressTo(ProgressBar& bar, float seconds, float percentage);
Action progressFromTo(ProgressBar& bar, float seconds, float from, float to);

}  // namespace engine
