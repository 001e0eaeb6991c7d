/*
 * Ties one content node, the scroll node that moves it and two optional bars into one widget.
 * Content is handed to the scroll node, and from then on its scroll view reports movement to
 * onViewScrolled, which sets the visible bars. Layout narrows the window to make room for the
 * bars, and their visibility comes from comparing the content's size with that window.
 */
#include "ui/scroll/BasScrollArea.h"

#include "engine/base/Log.h"
#include "ui/scroll/ScrollBar.h"
#include "ui/skins/BorderImageSkin.h"

using namespace engine;

namespace uilib {
namespace {

bool shows(ScrollAreaShowPolicy policy, bool needed) {
    return policy == SHOW_ALWAYS || (policy == SHOW_AS_NEEDED && needed);
}

}  // namespace

BasScrollArea::BasScrollArea(std::string bgKey)
    : m_scrollNode(make<ScrollViewDelegate>(this)), m_bgKey(std::move(bgKey)) {
    m_scrollNode->setPlace(Place().left().top().right().bottom());
}

BasScrollArea::BasScrollArea(const UiThemeDef* theme, const std::string& bgKey, Size size)
    : BasScrollArea(bgKey) {
    setSkin(BorderImageSkin::create(size, theme, bgKey));
}

void BasScrollArea::setContainer(Node* node, Size size, bool vertical) {
    if (m_container && m_container != node) {
        return logLine(
            "BasScrollArea::setContainer,you can not set multi container into scrollarea,please "
            "check!");
    }
    if (m_container) {
        m_scrollNode->updateContainer(node, size, vertical);
    } else {
        // A refusal, as before the first layout, leaves m_container null, so a later call can try
        // again.
        if (!m_scrollNode->setContainer(node, size, vertical)) return;
        m_scrollNode->scrollView()->setScrollListener({this, &BasScrollArea::onViewScrolled});
    }
    m_container = node;
    m_containerSize = size;
    setScrollBar();
    // This must follow setScrollBar, because a hidden bar is not updated.
    onViewScrolled();
}

Size BasScrollArea::getPreferedScrollAreaSize() const {
    const Size size = m_scrollNode->anchoredSize();
    return size == Size{} ? m_scrollNode->getPreferedSize() : size;
}

bool BasScrollArea::windowAdmitsTouch(const Touch& touch) const {
    return admitsTouch(touch) && m_scrollNode->containClickPosition(touch);
}

void BasScrollArea::delAllChild() {
    for (TouchNode* child : uiChildren()) {
        if (child != m_scrollNode) delChild(child);
    }
}

void BasScrollArea::scrollToPercent(float percent, bool animated, bool vertical) {
    m_scrollNode->scrollToPercent(percent, animated ? ScrollView::kGlideSeconds : 0, vertical);
}

void BasScrollArea::scrollToBegin(float seconds, bool vertical) {
    m_scrollNode->scrollToPercent(1, seconds, vertical);
}

void BasScrollArea::scrollToEnd(float seconds, bool vertical) {
    m_scrollNode->scrollToPercent(0, seconds, vertical);
}

void BasScrollArea::resetScrollOffset(bool vertical) {
    m_scrollNode->resetScrollOffset(m_containerSize, vertical);
}

void BasScrollArea::layoutCompleted() {
    BasWidget::layoutCompleted();
    Place window = Place().left().top().right().bottom();
    // The policy counts here, not the visibility: a bar hidden because the content fits still
    // keeps its strip free.
    if (m_verticalBar && m_verticalPolicy != SHOW_NEVER) window.leftOf(m_verticalBar);
    if (m_horizontalBar && m_horizontalPolicy != SHOW_NEVER) window.above(m_horizontalBar);
    m_scrollNode->setPlace(window);
    // The border is made to the area's anchored size, so it has to wait for the layout. A skin
    // already set is kept.
    if (!getSkin() && !m_bgKey.empty()) setSkin(BorderImageSkin::create(anchoredSize(), m_bgKey));
}

void BasScrollArea::finishLayout() {
    setScrollBar();
    BasWidget::finishLayout();
}

// The bars

void BasScrollArea::setScrollBars(ScrollBar* vertical, ScrollBar* horizontal) {
    m_verticalBar = vertical;
    m_horizontalBar = horizontal;
}

void BasScrollArea::setScrollBar() {
    if (!m_verticalBar || !m_horizontalBar) return;
    const Size view = m_scrollNode->anchoredSize();
    // Under SHOW_AS_NEEDED, content 500 high shows the bar in a window of 300, but content of
    // exactly 300 does not.
    m_verticalBar->setVisible(shows(m_verticalPolicy, m_containerSize.height > view.height));
    m_horizontalBar->setVisible(shows(m_horizontalPolicy, m_containerSize.width > view.width));
}

void BasScrollArea::onViewScrolled() {
    if (m_verticalBar && m_verticalBar->isVisible()) {
        const bool scrolls = m_containerSize.height > m_scrollNode->anchoredSize().height;
        // The view counts from 1 at the top and the bar from 0, so 0.75 becomes 0.25. Content that
        // fits reports 0, which would turn into 1 and put the bar at its end, hence the separate
        // 0.
        m_verticalBar->setScrollPercent(scrolls ? 1 - getScrollPercent(true) : 0);
    }
    if (m_horizontalBar && m_horizontalBar->isVisible()) {
        m_horizontalBar->setScrollPercent(getScrollPercent(false));
    }
}

}  // namespace uilib
