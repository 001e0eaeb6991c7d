#include "frontend/map/SwipeCatcher.h"

using namespace engine;

void SwipeCatcher::touchPressEvent(const Touch& touch) {
    m_finger = touch.finger;
    m_swiped = false;
}

void SwipeCatcher::touchMoveEvent(const Touch& touch) {
    const float length = touch.location.x - touch.startLocation.x;
    if (m_swiped || touch.finger != m_finger || std::abs(length) < kSwipeLength) return;
    m_swiped = true;
    onSwipe(length < 0 ? 1 : -1);
}

void SwipeCatcher::touchReleaseEvent(const Touch& touch) {
    if (!m_swiped && touch.finger == m_finger && !touchCancelled()) onTap(touch.location);
}
