/*
 * Works out boxes, outlines and overlaps in world space for points, rectangles, circles and node
 * trees. Rectangle results are reduced to two opposite corners, which `between` turns into an
 * origin and a size. For a node tree, a collector walks the visible nodes and fills one list of
 * corners, from which `shownBox` takes the bounds and `shownOutline` the hull. Nothing is kept
 * between calls.
 */
#include "core/Shapes.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "engine/drawing/Panes.h"

using namespace engine;

namespace {

// Takes opposite corners in either order: (5, 1) and (2, 4) give the origin (2, 1) and a size of 3
// by 3.
Rect between(Point a, Point b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(a.x - b.x), std::abs(a.y - b.y)};
}

void collectCorners(const Node& node, std::vector<Point>& corners) {
    // A hidden node cuts off its whole subtree, while one without area adds no corners but still
    // passes the walk on to its children.
    if (!node.isVisible()) return;
    if (node.contentSize().width > 0 && node.contentSize().height > 0) {
        std::ranges::copy(node.worldBox().corners(), std::back_inserter(corners));
    }
    for (const Node* child : node.children()) collectCorners(*child, corners);
}

void collectTurnedCorners(const Node& node, std::vector<Point>& corners) {
    if (!node.isVisible()) return;
    const Size size = node.contentSize();
    if (size.width > 0 && size.height > 0) {
        // Each corner goes through the node's own transform, so a turned node keeps its slant in
        // the hull.
        for (const Point corner : Rect{{}, size}.corners()) corners.push_back(node.toWorld(corner));
    }
    for (const Node* child : node.children()) collectTurnedCorners(*child, corners);
}

}  // namespace

Rect getMergeRect(const Rect& a, const Rect& b) {
    return between({std::min(a.left(), b.left()), std::min(a.bottom(), b.bottom())},
                   {std::max(a.right(), b.right()), std::max(a.top(), b.top())});
}

std::optional<Rect> getIntersectRect(const Rect& a, const Rect& b) {
    // Has to come first: for spans 0 to 2 and 5 to 6, `between` would turn the gap from 2 to 5
    // into a rectangle.
    if (!a.intersects(b)) return std::nullopt;
    return between({std::max(a.left(), b.left()), std::max(a.bottom(), b.bottom())},
                   {std::min(a.right(), b.right()), std::min(a.top(), b.top())});
}

Rect getWorldRect(const Node& node) {
    return between(node.toWorld({}), node.toWorld(node.contentSize().at(1, 1)));
}

Rect shownBox(const Node& node) {
    std::vector<Point> corners;
    collectCorners(node, corners);
    return corners.empty() ? Rect{node.worldBox().origin, {}} : boundsOf(corners);
}

std::vector<Point> shownOutline(const Node& node) {
    std::vector<Point> corners;
    collectTurnedCorners(node, corners);
    return panes::hull(std::move(corners));
}

bool careClickPoint(const Node& node, Point world) {
    return getWorldRect(node).contains(world);
}

Point keptAcross(Point middle, float width, const Rect& inside) {
    const float half = width / 2;
    // Also keeps the lower bound of `std::clamp` from passing the upper one, which is undefined.
    // Otherwise, within 0 to 100, a width of 20 moves a middle at 95 to 90.
    if (inside.size.width <= width) return middle;
    return {std::clamp(middle.x, inside.left() + half, inside.right() - half), middle.y};
}

bool isCircleConflictFast(Point a, Point b, float radiusA, float radiusB) {
    const Size gap = between(a, b).size;
    // With radii 5 and 1, centres 5 apart both ways count here, though their distance of about
    // 7.07 exceeds 6.
    return std::max(gap.width, gap.height) <= std::max(radiusA, radiusB) ||
           distance(a, b) <= radiusA + radiusB;
}

std::optional<float> isCircleConflict(Point a, Point b, float radius) {
    const float gap = distance(a, b);
    // Strictly less, so a distance equal to the radius gives none.
    return gap < radius ? std::optional(gap) : std::nullopt;
}
