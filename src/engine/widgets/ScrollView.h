// Shows content through a window and lets a finger drag it along one axis. Released content coasts,
// and content pulled past its end springs back. The owner hands in the touches.
#pragma once

#include <optional>

#include "engine/base/CallBackDef.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Node.h"

namespace engine {

enum class ScrollDirection { Horizontal, Vertical };

class ScrollView : public Node, public TouchHandler {
public:
    static constexpr float kGlideSeconds = 0.15f;

    explicit ScrollView(Size window);

    /// The layer that moves. Its content size is the extent that can be scrolled over.
    Node& content() const { return *m_content; }
    void setDirection(ScrollDirection direction) { m_direction = direction; }

    /// Where the content's lower left corner lies in the window: 0 or less while within its range.
    Point contentOffset() const { return m_content->position(); }
    /// At once, or gliding there.
    void setContentOffset(Point offset, float seconds = 0);
    /// Called whenever the offset changes.
    void setScrollListener(CallBackDef<> listener) { m_scrollListener = std::move(listener); }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override { onTouchEnded(touch); }
    void update(float seconds) override;

private:
    Point axis() const;
    float along(Point point) const;
    /// How far the content stands beyond its range, signed like the offset.
    float overshoot() const;
    void scrollBy(float distance);
    void moveContent(Point offset);
    void coast(float seconds);

    Node* m_content;
    ScrollDirection m_direction = ScrollDirection::Vertical;
    CallBackDef<> m_scrollListener;
    std::optional<int> m_finger;
    float m_draggedThisStep = 0;
    /// Units a second.
    float m_speed = 0;
    ActionId m_glide = ActionId::None;
};

}  // namespace engine
