#include "engine/widgets/ScrollView.h"

#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/drawing/ClippingNode.h"

namespace engine {
namespace {

/// The share of its speed that coasting content keeps each step, within its range and beyond it.
constexpr float kCoasting = 0.95f;
constexpr float kBraking = 0.5f;
constexpr float kRestSpeed = 30;
/// The share of the finger's way that content beyond its range follows.
constexpr float kOverdrag = 0.5f;
/// The weight of the latest step in the measured speed.
constexpr float kSpeedSmoothing = 0.4f;

}  // namespace

ScrollView::ScrollView(Size window) {
    setContentSize(window);
    m_content = addChild(make<ClippingNode>(Rect{{}, window}))->addChild(make<Node>());
    m_content->setContentSize(window);
}

void ScrollView::setContentOffset(Point offset, float seconds) {
    stopAction(m_glide);
    m_speed = 0;
    if (!m_finger) unscheduleUpdate();
    if (seconds <= 0) return moveContent(offset);
    m_glide = run(tween(seconds, [this, from = contentOffset(), offset](float progress) {
        moveContent(from * (1 - progress) + offset * progress);
    }));
}

bool ScrollView::onTouchBegan(const Touch& touch) {
    // The newest finger takes over, so that one whose end never came cannot lock the view.
    if (!Rect{{}, contentSize()}.contains(toLocal(touch.location))) return false;
    m_finger = touch.finger;
    m_speed = m_draggedThisStep = 0;
    stopAction(m_glide);
    scheduleUpdate();
    return true;
}

void ScrollView::onTouchMoved(const Touch& touch) {
    if (m_finger != touch.finger) return;
    const float way = along(toLocal(touch.location) - toLocal(touch.previousLocation));
    const float distance = overshoot() * way > 0 ? way * kOverdrag : way;
    m_draggedThisStep += distance;
    scrollBy(distance);
}

void ScrollView::onTouchEnded(const Touch& touch) {
    if (m_finger == touch.finger) m_finger.reset();
}

void ScrollView::update(float seconds) {
    if (!m_finger) return coast(seconds);
    m_speed += (std::exchange(m_draggedThisStep, 0) / seconds - m_speed) * kSpeedSmoothing;
}

void ScrollView::coast(float seconds) {
    m_speed *= overshoot() == 0 ? kCoasting : kBraking;
    if (std::abs(m_speed) > kRestSpeed) return scrollBy(m_speed * seconds);
    const float back = -overshoot();
    setContentOffset(contentOffset() + axis() * back, back == 0 ? 0 : kGlideSeconds);
}

Point ScrollView::axis() const {
    return m_direction == ScrollDirection::Vertical ? Point{0, 1} : Point{1, 0};
}

float ScrollView::along(Point point) const {
    return point.x * axis().x + point.y * axis().y;
}

float ScrollView::overshoot() const {
    const float lowest = along(contentSize().at(1, 1) - m_content->contentSize().at(1, 1));
    const float offset = along(contentOffset());
    return offset - std::clamp(offset, std::min(lowest, 0.0f), 0.0f);
}

void ScrollView::scrollBy(float distance) {
    moveContent(contentOffset() + axis() * distance);
}

void ScrollView::moveContent(Point offset) {
    if (offset == contentOffset()) return;
    m_content->setPosition(offset);
    m_scrollListener();
}

}  // namespace engine
