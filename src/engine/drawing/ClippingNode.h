// Shows its children only inside a rectangle or a polygon of its own space. Clips nest.
#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace engine {

class ClippingNode : public Node {
public:
    explicit ClippingNode(Rect window);
    explicit ClippingNode(std::vector<Point> polygon);

    void setWindow(Rect window);
    /// In world units, a band along the window's edges in which the children fade out evenly
    /// towards them; for a window that is convex. 0, the default, is a hard edge.
    void setFeather(float width) { m_feather = width; }

    Appearance appearance() const override { return {.window = m_polygon}; }

protected:
    void drawSubtree(Canvas& canvas, const Affine& toWorld) override;

private:
    std::vector<Point> m_polygon;
    float m_feather = 0;
};

}  // namespace engine
