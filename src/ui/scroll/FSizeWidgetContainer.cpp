/*
 * Chains a list's items one after another by anchors and sums their sizes into its own. Adding an
 * item only records it; exec does the placing, with spacers between the items when there is a gap,
 * so it has to run again after a change. Touches go on to the list, if one is set, which also has
 * a say in which are admitted.
 */
#include "ui/scroll/FSizeWidgetContainer.h"

#include <algorithm>

#include "ui/scroll/BasScrollArea.h"

using namespace engine;

namespace uilib {
namespace {

/// Before the first item of a list that has no gap.
constexpr float kLeastInset = 2;

}  // namespace

void FSizeWidgetContainer::addFSizeWidget(BasFixedSizeWidget* item) {
    // Entries whose item is no longer a child are dropped first, so the record does not fill up
    // with them.
    std::erase_if(m_items, [this](const auto& old) { return !isParentOf(old); });
    m_items.emplace_back(addChild(item));
    item->notifyParent = true;
}

std::vector<BasFixedSizeWidget*> FSizeWidgetContainer::items() const {
    std::vector<BasFixedSizeWidget*> present;
    for (BasFixedSizeWidget* item : m_items) {
        // The record can still name removed items, so an index counts only the present ones.
        if (isParentOf(item)) present.push_back(item);
    }
    return present;
}

BasFixedSizeWidget* FSizeWidgetContainer::getFSizeWidget(int index) const {
    const auto line = items();
    return index >= 0 && index < std::ssize(line) ? line[index] : nullptr;
}

void FSizeWidgetContainer::delFSizeWidget(BasFixedSizeWidget* item) {
    delChild(item);
    // A spacer is anchored to its predecessor by name, and that may be the deleted item. The rest
    // close up at the next exec.
    removeSpacers();
}

// Three items 40 long with a gap of 5 and no trail come to 40 + 5 + 40 + 5 + 40 = 130, and the gap
// before the first makes 135.
void FSizeWidgetContainer::exec() {
    removeSpacers();
    float length = 0;
    float breadth = 0;
    const TouchNode* previous = nullptr;
    for (BasFixedSizeWidget* item : items()) {
        if (previous && gap > 0) {
            // The spacer becomes the predecessor, so the item is anchored to the spacer's end.
            previous = addSpacer(*previous, breadth);
            length += gap;
        }
        anchorItem(*item, previous);
        previous = item;
        length += m_axis.along(item->getFixedSize());
        breadth = std::max(breadth, m_axis.across(item->getFixedSize()));
    }
    // An explicit size of 0 would count as unset.
    m_containerSize =
        m_axis.size(length == 0 ? 1 : length + gap + trail, breadth == 0 ? 1 : breadth);
    setExplicitSize(m_containerSize);
}

void FSizeWidgetContainer::anchorItem(BasFixedSizeWidget& item, const TouchNode* previous) const {
    if (previous) {
        m_axis.setStart(item, previous->name(), m_axis.end());
    } else {
        m_axis.align(item, m_axis.start());
        (isVertical() ? item.topMargin : item.leftMargin) = gap == 0 ? kLeastInset : gap;
    }
    if (item.alignment == ItemAlignment::Center) {
        m_axis.crossed().setRatio(item, kParent, 0.5f);
    } else {
        // The cast holds only while the four sides have the same values in both enums.
        m_axis.crossed().align(item, static_cast<AnchorType>(item.alignment));
    }
}

TouchNode* FSizeWidgetContainer::addSpacer(const TouchNode& previous, float breadth) {
    auto* spacer = make<NullFrame>(this);
    spacer->setExplicitSize(m_axis.size(gap, breadth));
    m_axis.setStart(*spacer, previous.name(), m_axis.end());
    m_axis.crossed().setRatio(*spacer, kParent, 0.5f);
    m_spacers.emplace_back(spacer);
    return spacer;
}

void FSizeWidgetContainer::removeSpacers() {
    for (TouchNode* spacer : std::exchange(m_spacers, {})) delChild(spacer);
}

// Touches

void FSizeWidgetContainer::setMoveListener(BasScrollArea* list) {
    m_list = list;
}

bool FSizeWidgetContainer::admitsTouch(const Touch& touch) const {
    return BasWidget::admitsTouch(touch) && (!m_list || m_list->windowAdmitsTouch(touch));
}

void FSizeWidgetContainer::listenerPressEvent(const Touch& touch) {
    if (m_list) m_list->listenerPressEvent(touch);
}

void FSizeWidgetContainer::listenerMoveEvent(const Touch& touch) {
    if (m_list) m_list->listenerMoveEvent(touch);
}

bool FSizeWidgetContainer::listenerReleaseEvent(const Touch& touch) {
    return m_list && m_list->listenerReleaseEvent(touch);
}

}  // namespace uilib
