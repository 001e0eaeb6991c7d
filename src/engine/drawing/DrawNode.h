// Plain filled shapes in the node's own space.
#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace engine {

class DrawNode : public Node {
public:
    /// The polygon must be convex.
    void addPolygon(const std::vector<Point>& corners, Color color, int opacity = kOpaque);
    void addSegment(Point from, Point to, float width, Color color, int opacity = kOpaque);
    void addDot(Point center, float radius, Color color, int opacity = kOpaque);
    void clear() { m_shapes.clear(); }

protected:
    void draw(Canvas& canvas, const Affine& toWorld) override;

private:
    struct Shape {
        std::vector<Point> corners;
        Color color;
        int opacity;
    };

    std::vector<Shape> m_shapes;
};

}  // namespace engine
