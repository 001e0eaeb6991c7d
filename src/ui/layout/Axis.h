// Rows and columns are mirror images of each other. An axis lets one piece of code serve both, by
// speaking of "along" (down a column, rightwards in a row) and "across".
#pragma once

#include "engine/base/Geometry.h"
#include "ui/layout/BasAnchor.h"

namespace uilib {

class Axis {
public:
    constexpr explicit Axis(bool vertical) : m_vertical(vertical) {}

    constexpr bool isVertical() const { return m_vertical; }
    constexpr Axis crossed() const { return Axis(!m_vertical); }
    constexpr float along(engine::Size size) const { return m_vertical ? size.height : size.width; }
    constexpr float across(engine::Size size) const { return crossed().along(size); }
    constexpr engine::Size size(float length, float breadth) const {
        return m_vertical ? engine::Size{breadth, length} : engine::Size{length, breadth};
    }

    constexpr AnchorType start() const { return m_vertical ? TOP : LEFT; }
    constexpr AnchorType end() const { return m_vertical ? BOTTOM : RIGHT; }

    /// Anchors the node's top or left edge.
    void setStart(BasAnchor& node, const std::string& reference, AnchorType type) const {
        m_vertical ? node.setTop(reference, type) : node.setLeft(reference, type);
    }
    void setRatio(BasAnchor& node, const std::string& reference, float ratio) const {
        m_vertical ? node.setVertical(reference, ratio) : node.setHorizontal(reference, ratio);
    }
    /// Puts that edge of the node on the parent's. An edge of the other axis is ignored.
    void align(BasAnchor& node, AnchorType edge) const {
        if (edge == start()) setStart(node, kParent, edge);
        if (edge == end())
            m_vertical ? node.setBottom(kParent, edge) : node.setRight(kParent, edge);
    }

private:
    bool m_vertical;
};

inline constexpr Axis kColumn{true};
inline constexpr Axis kRow{false};

}  // namespace uilib
