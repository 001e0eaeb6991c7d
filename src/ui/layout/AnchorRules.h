// How a node hangs on its parent or on its siblings. A reference is "parent", the parent's own name
// or a sibling's name; an empty one is unset. `Place` writes these rules in one expression.
#pragma once

#include <string>

namespace uilib {

enum class AnchorType { LEFT, TOP, RIGHT, BOTTOM };
using enum AnchorType;

inline constexpr char kParent[] = "parent";

struct AnchorRules {
    /// One of the node's edges lies on this edge of the reference.
    struct Edge {
        std::string reference;
        AnchorType type = LEFT;
    };
    /// The node's centre lies at this fraction of the reference, from its left or from its top.
    struct Ratio {
        std::string reference;
        float ratio = 0;
    };

    Edge anchorLeft, anchorTop, anchorRight, anchorBottom;
    Ratio anchorHorizontal, anchorVertical;
    std::string centerIn;
    std::string fill;
    /// Inwards. They act on edges, on `fill` and also on ratios, where they shrink the node.
    float leftMargin = 0, topMargin = 0, rightMargin = 0, bottomMargin = 0;
    /// Rightwards and downwards from a ratio's position.
    float horizontalOffset = 0, verticalOffset = 0;
};

}  // namespace uilib
