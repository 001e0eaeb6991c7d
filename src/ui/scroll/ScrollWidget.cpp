/*
 * Uses an item container as the content of a scroll area. Once touch priorities are set, and after
 * a deletion made here, refresh lays the items out again and hands over their new size. Touches on
 * items come back through the listener methods to the scroll node, whose answer on release tells
 * whether the touch was a drag.
 */
#include "ui/scroll/ScrollWidget.h"

using namespace engine;

namespace uilib {

ScrollWidget::ScrollWidget(FSizeWidgetContainer* itemContainer, std::string bgKey)
    : BasScrollArea(std::move(bgKey)),
      m_itemContainer(itemContainer),
      m_waitingContainer(itemContainer) {
    itemContainer->setMoveListener(this);
}

BasFixedSizeWidget* ScrollWidget::getFixedSizeWidget(int index) const {
    return m_itemContainer->getFSizeWidget(index);
}

void ScrollWidget::delFixedSizeWidget(BasFixedSizeWidget* item) {
    m_itemContainer->delFSizeWidget(item);
    refresh();
}

void ScrollWidget::delAllFixedSizeWidget() {
    if (items().empty()) return;
    delAllChild();
    refresh();
}

// The items are registered after the scroll node and at its priority, so they are asked before it.
void ScrollWidget::refresh() {
    m_itemContainer->touchPriority = touchPriority;
    m_itemContainer->exec();
    m_itemContainer->layout(true);
    setContainer(m_itemContainer, m_itemContainer->getContainerFixedSize(),
                 m_itemContainer->isVertical());
    // Before the area itself is laid out the content is refused, and the reference must then go on
    // holding the container.
    if (getContainer() == m_itemContainer) m_waitingContainer = nullptr;
}

void ScrollWidget::listenerPressEvent(const Touch& touch) {
    scrollNode().listenerPressEvent(touch);
}

void ScrollWidget::listenerMoveEvent(const Touch& touch) {
    scrollNode().listenerMoveEvent(touch);
}

bool ScrollWidget::listenerReleaseEvent(const Touch& touch) {
    return scrollNode().listenerReleaseEvent(touch);
}

}  // namespace uilib
