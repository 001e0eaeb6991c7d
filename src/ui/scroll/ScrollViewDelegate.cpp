/*
 * Creates the engine's scroll view once a window size is known and converts between its pixel
 * offsets and scroll fractions. For a column, offset 0 shows the bottom of the content and minus
 * the overhang shows the top. Touches arrive directly or as listener events from a list's items;
 * the latter run the same handlers and also track whether the press has become a drag.
 */
#include "ui/scroll/ScrollViewDelegate.h"

#include "engine/base/Log.h"
#include "ui/layout/Axis.h"

using namespace engine;

namespace uilib {
namespace {

/// View pixels that a finger must go, on both axes, for an item's press to become a drag.
constexpr float kDragDistance = 5;

}  // namespace

ScrollViewDelegate::ScrollViewDelegate(TouchNode* parent) : NullFrame(parent) {
    setCanTouch(true);
}

bool ScrollViewDelegate::setContainer(Node* content, Size size, bool vertical) {
    if (m_scrollView) {
        logLine("ScrollViewDelegate::setContainer,you can not set Container more times!");
        return false;
    }
    if (!isAnchored()) {
        logLine("ScrollViewDelegate::setContainer,must set this after layout!");
        return false;
    }
    m_scrollView = addChild(make<ScrollView>(anchoredSize()));
    m_scrollView->content().addChild(content);
    updateContainer(content, size, vertical);
    if (vertical) {
        resetScrollOffset(size, true);
    } else {
        m_scrollView->setContentOffset({0, (size.height - anchoredSize().height) / 2});
    }
    return true;
}

void ScrollViewDelegate::updateContainer(Node* content, Size size, bool vertical) {
    if (!m_scrollView) return;
    const Axis axis(vertical);
    const Size view = anchoredSize();
    // Content shorter than the window gets the window's extent, so that it hangs from the top: a
    // column 200 high in a window of 300 has its top edge placed at 300.
    const Size extent = axis.along(size) > axis.along(view) ? size : view;
    setDirection(vertical ? ScrollDirection::Vertical : ScrollDirection::Horizontal);
    m_scrollView->content().setContentSize(extent);
    content->setAnchorPoint(anchor::kTopLeft);
    content->setPosition({vertical ? (view.width - size.width) / 2 : 0, extent.height});
}

void ScrollViewDelegate::setDirection(ScrollDirection direction) {
    if (m_scrollView) m_scrollView->setDirection(direction);
}

float ScrollViewDelegate::getScrollPercent(bool vertical) const {
    if (!m_scrollView) return 0;
    const Axis axis(vertical);
    const float range =
        axis.along(m_scrollView->content().contentSize()) - axis.along(anchoredSize());
    const Point offset = m_scrollView->contentOffset();
    // Content 500 high in a window of 300 has a range of 200, so an offset of -200 gives 1 and -50
    // gives 0.25. Without overhang the result is 0, which also avoids dividing by zero.
    return range > 0 ? -(vertical ? offset.y : offset.x) / range : 0;
}

void ScrollViewDelegate::scrollToPercent(float percent, float seconds, bool vertical) {
    if (!m_scrollView) return;
    const float viewHeight = anchoredSize().height;
    if (!vertical)
        return m_scrollView->setContentOffset({0, viewHeight / 2}, ScrollView::kGlideSeconds);
    const float range = m_scrollView->content().contentSize().height - viewHeight;
    if (range >= 0) m_scrollView->setContentOffset({0, -range * percent}, seconds);
}

void ScrollViewDelegate::resetScrollOffset(Size size, bool vertical) {
    if (!m_scrollView) return;
    const float excess = size.height - anchoredSize().height;
    if (!vertical) {
        const bool wider = size.width > anchoredSize().width;
        // The sign follows the extent set in updateContainer. A row 40 high in a window of 100
        // lies at 0 to 40 when it is wider than the window and needs +30 to be centred; otherwise
        // it hangs at 60 to 100 and needs -30.
        m_scrollView->setContentOffset({0, (wider ? -excess : excess) / 2});
    } else if (excess > 0) {
        m_scrollView->setContentOffset({0, -excess});
    }
}

void ScrollViewDelegate::touchPressEvent(const Touch& touch) {
    if (m_scrollView && m_userCanScroll) m_scrollView->onTouchBegan(touch);
}

void ScrollViewDelegate::touchMoveEvent(const Touch& touch) {
    m_userScrolled = true;
    if (m_scrollView && m_userCanScroll) m_scrollView->onTouchMoved(touch);
}

void ScrollViewDelegate::touchReleaseEvent(const Touch& touch) {
    // Passed on even when scrolling is switched off, so that a touch begun earlier still ends in
    // the view.
    if (m_scrollView) m_scrollView->onTouchEnded(touch);
}

void ScrollViewDelegate::listenerPressEvent(const Touch& touch) {
    touchPressEvent(touch);
    m_pressPoint = touch.location;
    m_dragging = false;
}

void ScrollViewDelegate::listenerMoveEvent(const Touch& touch) {
    touchMoveEvent(touch);
    const Point way = touch.location - m_pressPoint;
    // Once set, this lasts until the next press, even if the finger comes back.
    if (std::abs(way.x) > kDragDistance && std::abs(way.y) > kDragDistance) m_dragging = true;
}

bool ScrollViewDelegate::listenerReleaseEvent(const Touch& touch) {
    touchReleaseEvent(touch);
    return m_dragging;
}

}  // namespace uilib
