// Registering with the dispatcher, claiming a finger, and the events that follow from it.
#include <algorithm>

#include "ui/TouchNode.h"

using namespace engine;

namespace uilib {

// Registration

void TouchNode::onEnter() {
    if (!m_uiParent && !touches().isRegistered(*this)) touches().add(*this, touchPriority);
}

void TouchNode::onExit() {
    touches().remove(*this);
}

void TouchNode::registerBelowParent() {
    if (m_uiParent) touchPriority = std::min(touchPriority, m_uiParent->touchPriority - 1);
    touches().add(*this, touchPriority);
}

void TouchNode::resetTouchPriority() {
    registerBelowParent();
    if (m_uiChildren.empty()) return;
    for (TouchNode* child : uiChildren()) {
        if (!isParentOf(child)) continue;
        child->registerBelowParent();
        child->setTouchPriorityFinished();
        if (!child->m_uiChildren.empty()) child->resetTouchPriority();
    }
    setTouchPriorityFinished();
}

int TouchNode::getHighestAncestorPriority() const {
    if (!m_uiParent) return touchPriority;
    return std::min(touchPriority, m_uiParent->getHighestAncestorPriority());
}

// Who takes a touch

void TouchNode::setEnabled(bool enabled) {
    m_enabled = enabled;
    for (TouchNode* child : m_uiChildren) child->setEnabled(enabled);
}

bool TouchNode::admitsTouch(const Touch& touch) const {
    return isVisible() && m_enabled && (!m_uiParent || m_uiParent->admitsTouch(touch));
}

bool TouchNode::isInside(const Touch& touch) const {
    return boundingBox().contains(m_uiParent ? m_uiParent->toLocal(touch.location)
                                             : touch.location);
}

bool TouchNode::containClickPosition(const Touch& touch) const {
    return isVisible() && isInside(touch);
}

bool TouchNode::containClickPosition(Point inParent) const {
    return isVisible() && boundingBox().contains(inParent);
}

TouchNode* TouchNode::childAt(Point point) const {
    TouchNode* first = nullptr;
    for (TouchNode* child : m_uiChildren) {
        if (!child->containClickPosition(point)) continue;
        if (!first || child->touchPriority < first->touchPriority) first = child;
    }
    return first;
}

bool TouchNode::hasFocus() const {
    return isVisible() && std::ranges::any_of(m_uiChildren, &TouchNode::isVisible);
}

// The life of a touch

bool TouchNode::onTouchBegan(const Touch& touch) {
    if (!isVisible() || (!m_blockEvent && !(m_canTouch && m_enabled))) return false;
    if (m_uiParent && !m_uiParent->admitsTouch(touch)) return false;
    if (!m_blockEvent && !isInside(touch)) return false;
    if (m_canTouch) {
        touchPressEvent(touch);
        if (TouchNode* listener = touchListener()) listener->listenerPressEvent(touch);
        m_pressed = true;
        if (!m_blockEvent) m_touchInside = true;
    }
    return true;
}

void TouchNode::onTouchMoved(const Touch& touch) {
    if (!m_pressed) return;
    touchMoveEvent(touch);
    if (TouchNode* listener = touchListener()) listener->listenerMoveEvent(touch);
    if (!m_uiParent || isInside(touch) == m_touchInside) return;
    m_touchInside = !m_touchInside;
    m_touchInside ? touchMoveInEvent(touch) : touchMoveOutEvent(touch);
}

void TouchNode::onTouchEnded(const Touch& touch) {
    release(touch, false);
}

void TouchNode::onTouchCancelled(const Touch& touch) {
    release(touch, true);
}

void TouchNode::release(const Touch& touch, bool cancelled) {
    if (!std::exchange(m_pressed, false)) return;
    m_touchCancelled = cancelled;
    m_touchInside = !cancelled && isInside(touch);
    TouchNode* listener = touchListener();
    if (!listener || !listener->listenerReleaseEvent(touch)) touchReleaseEvent(touch);
}

void TouchNode::touchReleaseEvent(const Touch& touch) {
    if (!m_touchCancelled) click(touch);
}

void TouchNode::click(const Touch& touch, int clickTag) {
    m_clickCB({this, clickTag, touch.location});
}

}  // namespace uilib
