// The content of a list: its items in a column or a row, with a gap before each. It is the root of
// a widget tree of its own, so it passes its items' touches on to the list, and asks the list
// whether a touch may reach them at all.
#pragma once

#include <vector>

#include "ui/layout/Axis.h"
#include "ui/scroll/BasFixedSizeWidget.h"

namespace uilib {

class BasScrollArea;

class FSizeWidgetContainer : public BasWidget {
public:
    explicit FSizeWidgetContainer(Axis axis) : m_axis(axis) {}

    void addFSizeWidget(BasFixedSizeWidget* item);
    /// Null when there is no such item.
    BasFixedSizeWidget* getFSizeWidget(int index) const;
    void delFSizeWidget(BasFixedSizeWidget* item);
    std::vector<BasFixedSizeWidget*> items() const;

    /// Anchors the items one after another, and takes the size of them all.
    void exec();
    engine::Size getContainerFixedSize() const { return m_containerSize; }
    void setContainerFixedSize(engine::Size size) { m_containerSize = size; }
    bool isVertical() const { return m_axis.isVertical(); }

    void setMoveListener(BasScrollArea* list);
    bool admitsTouch(const engine::Touch& touch) const override;
    void listenerPressEvent(const engine::Touch& touch) override;
    void listenerMoveEvent(const engine::Touch& touch) override;
    bool listenerReleaseEvent(const engine::Touch& touch) override;

    float gap = 5;
    /// Room after the last item, so that the list's end scrolls clear of whatever lies over its far
    /// edge.
    float trail = 0;

private:
    void anchorItem(BasFixedSizeWidget& item, const TouchNode* previous) const;
    TouchNode* addSpacer(const TouchNode& previous, float breadth);
    void removeSpacers();

    Axis m_axis;
    std::vector<engine::Weak<BasFixedSizeWidget>> m_items;
    std::vector<engine::Weak<TouchNode>> m_spacers;
    engine::Size m_containerSize;
    engine::Weak<BasScrollArea> m_list;
};

class VFSizeWidgetContainer : public FSizeWidgetContainer {
public:
    VFSizeWidgetContainer() : FSizeWidgetContainer(kColumn) {}
};

class HFSizeWidgetContainer : public FSizeWidgetContainer {
public:
    HFSizeWidgetContainer() : FSizeWidgetContainer(kRow) {}
};

}  // namespace uilib
