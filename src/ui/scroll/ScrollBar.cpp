/*
 * Passes a scroll fraction on to the indicator of the strip skin that the bar wears.
 */
#include "ui/scroll/ScrollBar.h"

#include <algorithm>

#include "engine/base/Log.h"

using namespace engine;

namespace uilib {

ScrollBar::ScrollBar(Axis axis, const UiThemeDef* theme, TouchNode* parent)
    : BasFrame(nullptr, parent), m_track(ScrollImageSkin::create(axis, {}, theme)) {
    setSkin(m_track);
}

void ScrollBar::setScrollPercent(float percent) {
    // NaN has to be caught here: it compares false with both bounds, so the clamp would let it
    // through.
    if (std::isnan(percent) || !m_track) {
        return logLine("ScrollBar::setScrollPercent,invalid set,please check!");
    }
    m_track->setIndicatorPercent(std::clamp(percent, 0.0f, 1.0f));
}

}  // namespace uilib
