// Shows how far a scroll area has been scrolled. It takes no touches.
#pragma once

#include "ui/BasFrame.h"
#include "ui/skins/StripSkins.h"

namespace uilib {

class ScrollBar : public BasFrame {
public:
    ScrollBar(Axis axis, const UiThemeDef* theme, TouchNode* parent = nullptr);

    /// From 0 at the top or left to 1; more or less counts as the end.
    void setScrollPercent(float percent);
    float getScrollPercent() const { return m_track ? m_track->getIndicatorPercent() : 0; }

private:
    engine::Weak<ScrollImageSkin> m_track;
};

}  // namespace uilib
