// A node's anchor rules, its explicit size if it has one, and the size that the last layout gave
// it.
#pragma once

#include <optional>
#include <string>

#include "engine/base/Geometry.h"
#include "ui/layout/Place.h"

namespace uilib {

class BasAnchor : public AnchorRules {
public:
    virtual ~BasAnchor() = default;

    /// Replaces all references, margins and offsets.
    void setPlace(const Place& place);

    // An edge of the wrong axis is refused with a log line.
    void setLeft(const std::string& reference, AnchorType type);
    void setTop(const std::string& reference, AnchorType type);
    void setRight(const std::string& reference, AnchorType type);
    void setBottom(const std::string& reference, AnchorType type);
    void setHorizontal(const std::string& reference, float ratio);
    void setVertical(const std::string& reference, float ratio);
    void setMargins(float margin);
    void clearAnchor();

    /// With both set, the node's centre lies there unless another absolute anchor says otherwise.
    void setX(float x) { m_point.x = x; }
    void setY(float y) { m_point.y = y; }
    float getX() const { return m_point.x; }
    float getY() const { return m_point.y; }
    bool hasPoint() const { return m_point.x != kUnsetPoint.x && m_point.y != kUnsetPoint.y; }

    /// An explicit size, unset while not above 0. With both set, the node is drawn scaled from it
    /// to the size it is laid out at.
    void setWidth(float width);
    void setHeight(float height);
    void setExplicitSize(engine::Size size);
    float getWidth() const { return m_explicitSize.width; }
    float getHeight() const { return m_explicitSize.height; }
    bool hasExplicitSize() const { return getWidth() > 0 && getHeight() > 0; }

    bool isRelativeLocation() const;
    bool isAbsoluteLocation() const;
    bool isValidLocation() const { return isAbsoluteLocation() || isRelativeLocation(); }

    /// Whether the current layout has placed the node.
    bool isAnchored() const { return m_anchored; }
    void setAnchored(bool anchored) { m_anchored = anchored; }
    engine::Size anchoredSize() const { return m_anchoredSize; }
    virtual void setAnchoredSize(engine::Size size) { m_anchoredSize = size; }
    /// The anchored size; none, with a log line, when margins have made it negative.
    std::optional<engine::Size> getAnchorSize() const;

protected:
    /// The size with its explicit sides put in.
    engine::Size withExplicitSides(engine::Size size) const;

private:
    static constexpr engine::Point kUnsetPoint{-10000, -10000};
    static constexpr engine::Size kUnsetSize{-1, -1};

    engine::Point m_point = kUnsetPoint;
    engine::Size m_explicitSize = kUnsetSize;
    engine::Size m_anchoredSize;
    bool m_anchored = false;
};

}  // namespace uilib
