// The touchable node that fills a scroll area. It owns the engine's scroll view, places the content
// in it, and hands it both its own touches and those that a list's items report.
#pragma once

#include "engine/widgets/ScrollView.h"
#include "ui/NullFrame.h"

namespace uilib {

class ScrollViewDelegate : public NullFrame {
public:
    explicit ScrollViewDelegate(TouchNode* parent);

    /// Once, and only after a layout; false otherwise.
    bool setContainer(engine::Node* content, engine::Size size, bool vertical);
    /// For a changed size. The offset stays.
    void updateContainer(engine::Node* content, engine::Size size, bool vertical);
    /// Null until there is content.
    engine::ScrollView* scrollView() const { return m_scrollView; }

    void setDirection(engine::ScrollDirection direction);
    void setUserCanScroll(bool can) { m_userCanScroll = can; }
    bool hasUserScrolled() const { return m_userScrolled; }
    void clearUserScrolled() { m_userScrolled = false; }

    float getScrollPercent(bool vertical) const;
    void scrollToPercent(float percent, float seconds, bool vertical);
    void resetScrollOffset(engine::Size size, bool vertical);

    void listenerPressEvent(const engine::Touch& touch) override;
    void listenerMoveEvent(const engine::Touch& touch) override;
    /// True when the touch has become a drag.
    bool listenerReleaseEvent(const engine::Touch& touch) override;

private:
    void touchPressEvent(const engine::Touch& touch) override;
    void touchMoveEvent(const engine::Touch& touch) override;
    void touchReleaseEvent(const engine::Touch& touch) override;

    engine::ScrollView* m_scrollView = nullptr;
    engine::Point m_pressPoint;
    bool m_userCanScroll = true;
    bool m_userScrolled = false;
    bool m_dragging = false;
};

}  // namespace uilib
