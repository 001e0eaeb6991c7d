/*
 * Collects rules by chained calls, each of which changes `m_rules` and returns the same object.
 * There is one margin per side, shared by all the calls that write it, so the last one counts.
 * Siblings are stored by their name at the time of the call, so they need their final name before
 * they are used here.
 */
#include "ui/layout/Place.h"

#include "ui/TouchNode.h"

namespace uilib {

Place& Place::centered() {
    m_rules.centerIn = kParent;
    return *this;
}

// Sets all four margins, replacing those of earlier calls.
Place& Place::fill(float margin) {
    m_rules.fill = kParent;
    return margins(margin, margin, margin, margin);
}

Place& Place::horizontal(float ratio, float offset) {
    m_rules.anchorHorizontal = {kParent, ratio};
    m_rules.horizontalOffset = offset;
    return *this;
}

Place& Place::vertical(float ratio, float offset) {
    m_rules.anchorVertical = {kParent, ratio};
    m_rules.verticalOffset = offset;
    return *this;
}

Place& Place::at(float horizontalRatio, float verticalRatio) {
    return horizontal(horizontalRatio).vertical(verticalRatio);
}

// The node's left edge meets the other's right edge, so the gap goes into the left margin. The
// three calls below pair opposite edges in the same way: `above(caption, 10)` puts the bottom edge
// 10 over the caption's top.
Place& Place::rightOf(const TouchNode* other, float margin) {
    return left(other->name(), RIGHT, margin);
}

Place& Place::below(const TouchNode* other, float margin) {
    return top(other->name(), BOTTOM, margin);
}

Place& Place::leftOf(const TouchNode* other, float margin) {
    return right(other->name(), LEFT, margin);
}

Place& Place::above(const TouchNode* other, float margin) {
    return bottom(other->name(), TOP, margin);
}

// The margin is written even when it is left at 0: `margins(5, 5, 5, 5).left()` ends with a left
// margin of 0, so `margins` belongs after the edges.
Place& Place::left(const std::string& reference, AnchorType type, float margin) {
    m_rules.anchorLeft = {reference, type};
    m_rules.leftMargin = margin;
    return *this;
}

Place& Place::top(const std::string& reference, AnchorType type, float margin) {
    m_rules.anchorTop = {reference, type};
    m_rules.topMargin = margin;
    return *this;
}

Place& Place::right(const std::string& reference, AnchorType type, float margin) {
    m_rules.anchorRight = {reference, type};
    m_rules.rightMargin = margin;
    return *this;
}

Place& Place::bottom(const std::string& reference, AnchorType type, float margin) {
    m_rules.anchorBottom = {reference, type};
    m_rules.bottomMargin = margin;
    return *this;
}

// Unlike `horizontal`, this keeps an offset that an earlier call has set.
Place& Place::horizontalOf(const TouchNode* sibling, float ratio) {
    m_rules.anchorHorizontal = {sibling->name(), ratio};
    return *this;
}

Place& Place::verticalOf(const TouchNode* sibling, float ratio) {
    m_rules.anchorVertical = {sibling->name(), ratio};
    return *this;
}

Place& Place::margins(float left, float top, float right, float bottom) {
    m_rules.leftMargin = left;
    m_rules.topMargin = top;
    m_rules.rightMargin = right;
    m_rules.bottomMargin = bottom;
    return *this;
}

}  // namespace uilib
