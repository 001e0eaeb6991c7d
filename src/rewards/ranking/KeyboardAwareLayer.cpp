/*
 * Compares where a touch starts and ends to tell a tap from a drag, hands taps to the subclass
 * through `onFieldTapped`, and shifts the children when the keyboard's final frame overlaps the
 * field.
 */
#include "rewards/ranking/KeyboardAwareLayer.h"

using namespace engine;

namespace {

constexpr int kPriority = -300'000;
/// A touch that moves this far along either axis is no tap.
constexpr float kDragDistance = 6;

}  // namespace

KeyboardAwareLayer::KeyboardAwareLayer(TextField* field) : m_field(addChild(field)) {
    setContentSize({});
    listenToTouches(kPriority, Swallow::No);
}

void KeyboardAwareLayer::setCovered(bool covered) {
    m_covered = covered;
    if (covered) m_field->endEditing();
}

void KeyboardAwareLayer::onTouchEnded(const Touch& touch) {
    const Point moved = touch.location - touch.startLocation;
    if (m_covered || std::max(std::abs(moved.x), std::abs(moved.y)) >= kDragDistance) return;
    onFieldTapped(fieldBox().contains(touch.location));
}

void KeyboardAwareLayer::onKeyboardWillShow(const Rect&, const Rect& end) {
    const Affine toLayer = toWorldTransform().inverse();
    const Rect keyboard = toLayer.apply(end);
    const Rect box = toLayer.apply(fieldBox());
    if (!box.intersects(keyboard)) return;
    for (Node* child : children()) {
        // With the keyboard's top at 300 and the box's bottom at 250, each child rises by 50, and
        // the field rests on the keyboard.
        child->setPositionY(child->position().y + keyboard.top() - box.bottom());
    }
}
