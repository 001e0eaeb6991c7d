/*
 * Draws the children between pushing the polygon as a clip and popping it again.
 */
#include "engine/drawing/ClippingNode.h"

#include "engine/render/Canvas.h"

namespace engine {

ClippingNode::ClippingNode(Rect window) {
    setWindow(window);
}

ClippingNode::ClippingNode(std::vector<Point> polygon) : m_polygon(std::move(polygon)) {}

void ClippingNode::setWindow(Rect window) {
    const auto corners = window.corners();
    m_polygon.assign(corners.begin(), corners.end());
}

void ClippingNode::drawSubtree(Canvas& canvas, const Affine& toWorld) {
    if (m_feather > 0) {
        std::vector<Point> corners;
        // The feather is in world units, so the corners go there first; the hard clip below takes
        // the map along instead.
        for (const Point corner : m_polygon) corners.push_back(toWorld.apply(corner));
        canvas.pushClip(ClipRegion(std::move(corners), m_feather));
    } else {
        canvas.pushClip(m_polygon, toWorld);
    }
    Node::drawSubtree(canvas, toWorld);
    canvas.popClip();
}

}  // namespace engine
