// A widget that shows one content node through a window of its own size and lets the player drag
// it. The window's size comes from the anchors, so content can be set only after a layout.
#pragma once

#include <string>

#include "ui/BasWidget.h"
#include "ui/scroll/ScrollViewDelegate.h"

class UiThemeDef;

namespace uilib {

class ScrollBar;

enum class ScrollAreaShowPolicy { SHOW_ALWAYS, SHOW_AS_NEEDED, SHOW_NEVER };
using enum ScrollAreaShowPolicy;

class BasScrollArea : public BasWidget {
public:
    /// The key names a border in the current theme; without one there is no background.
    explicit BasScrollArea(std::string bgKey = {});
    BasScrollArea(const UiThemeDef* theme, const std::string& bgKey, engine::Size size);

    /// Only one node is ever taken; giving it again resizes it.
    void setContainer(engine::Node* node, engine::Size size, bool vertical);
    engine::Node* getContainer() const { return m_container; }
    engine::Size getPreferedScrollAreaSize() const;
    /// Whether the area can be touched at all, and this touch lies in its window.
    bool windowAdmitsTouch(const engine::Touch& touch) const;

    void setDirection(engine::ScrollDirection direction) { m_scrollNode->setDirection(direction); }
    void setUserCanScroll(bool can) { m_scrollNode->setUserCanScroll(can); }
    bool hasUserScrolled() const { return m_scrollNode->hasUserScrolled(); }
    void clearUserScrolled() { m_scrollNode->clearUserScrolled(); }

    /// In a column, 1 is the top and 0 the bottom.
    float getScrollPercent(bool vertical) const { return m_scrollNode->getScrollPercent(vertical); }
    void scrollToPercent(float percent, bool vertical) { scrollToPercent(percent, true, vertical); }
    void scrollToPercent(float percent, bool animated, bool vertical);
    void scrollToBegin(bool vertical) { scrollToPercent(1, vertical); }
    void scrollToEnd(bool vertical) { scrollToPercent(0, vertical); }
    void scrollToBegin(float seconds, bool vertical);
    void scrollToEnd(float seconds, bool vertical);
    void resetScrollOffset(bool vertical);

    /// An area has no bars unless it is given them: children that the caller has anchored.
    void setScrollBars(ScrollBar* vertical, ScrollBar* horizontal);
    void setVerticalScrollPolicy(ScrollAreaShowPolicy policy) { m_verticalPolicy = policy; }
    void setHorizontalScrollPolicy(ScrollAreaShowPolicy policy) { m_horizontalPolicy = policy; }
    /// Shows or hides the bars by their policies.
    void setScrollBar();

    /// The window stays; only what was added to the area goes.
    void delAllChild() override;

protected:
    void layoutCompleted() override;
    void finishLayout() override;

    ScrollViewDelegate& scrollNode() const { return *m_scrollNode; }
    void setBgKey(const std::string& key) { m_bgKey = key; }

private:
    void onViewScrolled();

    ScrollViewDelegate* m_scrollNode;
    engine::Weak<engine::Node> m_container;
    engine::Size m_containerSize;
    std::string m_bgKey;
    engine::Weak<ScrollBar> m_verticalBar;
    engine::Weak<ScrollBar> m_horizontalBar;
    ScrollAreaShowPolicy m_verticalPolicy = SHOW_AS_NEEDED;
    ScrollAreaShowPolicy m_horizontalPolicy = SHOW_AS_NEEDED;
};

}  // namespace uilib
