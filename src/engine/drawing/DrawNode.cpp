/*
 * Stores polygons, segments and dots alike as filled polygons, and fills them in the order added,
 * so later ones cover earlier ones.
 */
#include "engine/drawing/DrawNode.h"

#include "engine/render/Canvas.h"

namespace engine {

void DrawNode::addPolygon(const std::vector<Point>& corners, Color color, int opacity) {
    m_shapes.push_back({corners, color, opacity});
}

void DrawNode::addSegment(Point from, Point to, float width, Color color, int opacity) {
    if (from == to) return;
    // Half the width along the segment, then turned a quarter: from (0, 0) to (10, 0) at width 4,
    // `side` is (0, 2). Equal ends, returned above, would divide by zero.
    const Point along = (to - from) * (width / 2 / distance(from, to));
    const Point side{-along.y, along.x};
    addPolygon({from - side, to - side, to + side, from + side}, color, opacity);
}

void DrawNode::addDot(Point center, float radius, Color color, int opacity) {
    constexpr int kCorners = 32;
    std::vector<Point> corners;
    for (int i = 0; i < kCorners; ++i) {
        const float angle = 2 * kPi * i / kCorners;
        corners.push_back(center + Point{std::cos(angle), std::sin(angle)} * radius);
    }
    addPolygon(corners, color, opacity);
}

void DrawNode::draw(Canvas& canvas, const Affine& toWorld) {
    for (const Shape& shape : m_shapes)
        canvas.fill(shape.corners, toWorld, {shape.color, shape.opacity});
}

}  // namespace engine
