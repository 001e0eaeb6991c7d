// An invisible sheet behind a map page's buttons that tells swipes from taps. One touch turns at
// most one page; a swipe towards a page that does not exist turns none and leaves the touch free.
#pragma once

#include <optional>

#include "ui/BasWidget.h"

class SwipeCatcher : public uilib::BasWidget {
public:
    /// In view pixels.
    static constexpr float kSwipeLength = 100;

    /// On the last page a swipe towards the next one is let go.
    explicit SwipeCatcher(bool lastPage) : m_lastPage(lastPage) { setCanTouch(true); }

    /// Hears +1 for the next page and -1 for the previous one.
    engine::CallBackDef<int> onSwipe;
    /// Hears where in the world a finger was lifted without having swiped.
    engine::CallBackDef<engine::Point> onTap;

private:
    void touchPressEvent(const engine::Touch& touch) override;
    void touchMoveEvent(const engine::Touch& touch) override;
    void touchReleaseEvent(const engine::Touch& touch) override;

    bool m_lastPage;
    /// The last one pressed; the others are ignored.
    int m_finger = 0;
    /// Where the length of the swipe is measured from. A swipe that was let go measures anew from
    /// the finger's next move.
    std::optional<engine::Point> m_from;
    bool m_swiped = false;
};
