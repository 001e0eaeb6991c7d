// An invisible sheet behind a map page's buttons that tells swipes from taps. One touch turns at
// most one page.
#pragma once

#include "ui/BasWidget.h"

class SwipeCatcher : public uilib::BasWidget {
public:
    /// In view pixels.
    static constexpr float kSwipeLength = 100;

    SwipeCatcher() { setCanTouch(true); }

    /// Hears +1 for the next page and -1 for the previous one.
    engine::CallBackDef<int> onSwipe;
    /// Hears where in the world a finger was lifted without having swiped.
    engine::CallBackDef<engine::Point> onTap;

private:
    void touchPressEvent(const engine::Touch& touch) override;
    void touchMoveEvent(const engine::Touch& touch) override;
    void touchReleaseEvent(const engine::Touch& touch) override;

    /// The last one pressed; the others are ignored.
    int m_finger = 0;
    bool m_swiped = false;
};
