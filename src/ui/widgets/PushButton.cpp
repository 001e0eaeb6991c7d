/*
 * Turns touches into a pressed look and callbacks, all gated by m_reacts. Moving out and in
 * changes only the look; a release inside clicks first, and then the touch-out listener is called
 * wherever the finger lifted.
 */
#include "ui/widgets/PushButton.h"

using namespace engine;

namespace uilib {

void PushButton::setEnabled(bool enabled) {
    // It will not hear the release that would let it go.
    if (m_reacts && !enabled && isPressed()) showPressed(false);
    m_reacts = enabled;
}

void PushButton::showPressed(bool pressed) {
    // With the default delta of 0.1 a press scales the button to 1.1.
    setScale(pressed ? 1 + pressScaleDelta : 1);
}

void PushButton::touchPressEvent(const Touch& touch) {
    if (!m_reacts) return;
    showPressed(true);
    m_touchInCB({this, buttonTag, touch.location});
}

void PushButton::touchMoveInEvent(const Touch&) {
    if (m_reacts) showPressed(true);
}

void PushButton::touchMoveOutEvent(const Touch&) {
    if (m_reacts) showPressed(false);
}

void PushButton::touchReleaseEvent(const Touch& touch) {
    if (!m_reacts) return;
    showPressed(false);
    if (touchInside()) click(touch, buttonTag);
    m_touchOutCB({this, buttonTag, touch.location});
}

}  // namespace uilib
