// A scrolling list of items of fixed sizes. Items appear with the next layout; what they hold takes
// a touch only inside the window of a visible, enabled list.
//
//     auto* list = page->addChild(make<VerScrollWidget>(), Place().fill(20));
//     auto* row = list->addFixedSizeWidget(make<FSizeNodeDelegate>(rowPicture));
//     row->addChild(buyButton, Place().right(10).vertical(0.5f));
#pragma once

#include "ui/scroll/BasScrollArea.h"
#include "ui/scroll/FSizeWidgetContainer.h"

namespace uilib {

class ScrollWidget : public BasScrollArea {
public:
    template <class Item>
    Item* addFixedSizeWidget(Item* item) {
        m_itemContainer->addFSizeWidget(item);
        return item;
    }
    /// Null when there is no such item.
    BasFixedSizeWidget* getFixedSizeWidget(int index) const;
    std::vector<BasFixedSizeWidget*> items() const { return m_itemContainer->items(); }
    // These two close the list up at once.
    void delFixedSizeWidget(BasFixedSizeWidget* item);
    void delAllFixedSizeWidget();
    /// Removes the items.
    void delAllChild() override { m_itemContainer->delAllChild(); }

    FSizeWidgetContainer* itemContainer() const { return m_itemContainer; }
    /// The space before each item.
    float gap() const { return m_itemContainer->gap; }
    void setGap(float space) { m_itemContainer->gap = space; }

    void listenerPressEvent(const engine::Touch& touch) override;
    void listenerMoveEvent(const engine::Touch& touch) override;
    bool listenerReleaseEvent(const engine::Touch& touch) override;

protected:
    ScrollWidget(FSizeWidgetContainer* itemContainer, std::string bgKey);

private:
    void setTouchPriorityFinished() override { refresh(); }
    void refresh();

    FSizeWidgetContainer* m_itemContainer;
    /// Keeps the container until the scroll view adopts it.
    engine::Ref<FSizeWidgetContainer> m_waitingContainer;
};

class VerScrollWidget : public ScrollWidget {
public:
    explicit VerScrollWidget(std::string bgKey = {})
        : ScrollWidget(engine::make<VFSizeWidgetContainer>(), std::move(bgKey)) {}
};

class HorScrollWidget : public ScrollWidget {
public:
    explicit HorScrollWidget(std::string bgKey = {})
        : ScrollWidget(engine::make<HFSizeWidgetContainer>(), std::move(bgKey)) {}
};

}  // namespace uilib
