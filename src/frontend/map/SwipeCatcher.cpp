/*
 * Measures a finger's sideways travel from `m_from` and reports either one page turn or, on
 * release, a tap.
 */
#include "frontend/map/SwipeCatcher.h"

using namespace engine;

void SwipeCatcher::touchPressEvent(const Touch& touch) {
    m_finger = touch.finger;
    m_from = touch.location;
    m_swiped = false;
}

void SwipeCatcher::touchMoveEvent(const Touch& touch) {
    if (m_swiped || touch.finger != m_finger) return;
    if (!m_from) {
        m_from = touch.location;
        return;
    }
    const float length = touch.location.x - m_from->x;
    if (std::abs(length) < kSwipeLength) return;
    // A finger going from x = 300 to 200 has length -100, which asks for the next page.
    const int pages = length < 0 ? 1 : -1;
    if (pages > 0 && m_lastPage) {
        m_from.reset();
        return;
    }
    m_swiped = true;
    onSwipe(pages);
}

void SwipeCatcher::touchReleaseEvent(const Touch& touch) {
    if (!m_swiped && touch.finger == m_finger && !touchCancelled()) onTap(touch.location);
}
