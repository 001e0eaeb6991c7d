// A node's anchors as one expression. Unless a sibling is named, they refer to the parent.
//
//     board->addChild(caption, Place().left(150).vertical(0.4f));
//     board->addChild(tip, Place().horizontal(0.5f).above(caption, 10));
#pragma once

#include "ui/layout/AnchorRules.h"

namespace uilib {

class TouchNode;

class Place {
public:
    /// Keeps the node's own size.
    Place& centered();
    Place& fill(float margin = 0);

    /// The centre at this fraction of the width, moved right by the offset.
    Place& horizontal(float ratio, float offset = 0);
    /// The centre at this fraction of the height from the top, moved down by the offset.
    Place& vertical(float ratio, float offset = 0);
    Place& at(float horizontalRatio, float verticalRatio);

    // An edge on the parent's same edge. Two opposite edges stretch the node.
    Place& left(float margin = 0) { return left(kParent, LEFT, margin); }
    Place& top(float margin = 0) { return top(kParent, TOP, margin); }
    Place& right(float margin = 0) { return right(kParent, RIGHT, margin); }
    Place& bottom(float margin = 0) { return bottom(kParent, BOTTOM, margin); }

    // Next to a sibling, or outside the parent.
    Place& rightOf(const TouchNode* other, float margin = 0);
    Place& below(const TouchNode* other, float margin = 0);
    Place& leftOf(const TouchNode* other, float margin = 0);
    Place& above(const TouchNode* other, float margin = 0);

    // An edge on any edge of any reference.
    Place& left(const std::string& reference, AnchorType type, float margin = 0);
    Place& top(const std::string& reference, AnchorType type, float margin = 0);
    Place& right(const std::string& reference, AnchorType type, float margin = 0);
    Place& bottom(const std::string& reference, AnchorType type, float margin = 0);

    /// A ratio of a sibling's box.
    Place& horizontalOf(const TouchNode* sibling, float ratio);
    Place& verticalOf(const TouchNode* sibling, float ratio);

    /// Margins alone, for a node that is placed by ratios.
    Place& margins(float left, float top, float right, float bottom);

    const AnchorRules& rules() const { return m_rules; }

private:
    AnchorRules m_rules;
};

}  // namespace uilib
