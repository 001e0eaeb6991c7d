/*
 * Builds, joins and cuts convex outlines kept as plain lists of corners, with no state between
 * calls. The cut along a single line in keepWhere is the step beneath common, divided and cutAway,
 * while apart joins panes through hull. Overlap is judged by the area of what two panes have in
 * common. The corners must run counter-clockwise, or the inner side of an edge and the sign of an
 * area turn round.
 */
#include "engine/drawing/Panes.h"

#include <algorithm>

namespace engine::panes {

Pane ofBox(const Rect& box) {
    const auto corners = box.corners();
    return {corners.begin(), corners.end()};
}

Pane round(Point centre, float radius, int corners) {
    return oval(centre, {radius, radius}, corners);
}

Pane oval(Point centre, Size half, int corners) {
    Pane pane;
    // The first corner lies at the right end and the rest follow counter-clockwise: four corners
    // give right, top, left and bottom.
    for (int i = 0; i < corners; ++i) {
        const float angle = 2 * kPi * static_cast<float>(i) / static_cast<float>(corners);
        pane.push_back(centre + Point{half.width * std::cos(angle), half.height * std::sin(angle)});
    }
    return pane;
}

// The lower and the upper chain of the points in order across.
Pane hull(std::vector<Point> points) {
    // Sorting by x and then y gives the order that both chains walk, and brings equal points
    // together for unique to drop.
    std::ranges::sort(points, {}, [](Point point) { return std::pair(point.x, point.y); });
    const auto [last, end] = std::ranges::unique(points);
    points.erase(last, end);
    if (points.size() < 3) return points;
    Pane outline(2 * points.size());
    std::size_t count = 0;
    // Strictly left, so a corner in the middle of a straight side goes: of (0, 0), (1, 0) and (2,
    // 0) only the ends stay.
    const auto turnsLeft = [&outline, &count](Point point) {
        const Point from = outline[count - 2];
        return cross(outline[count - 1] - from, point - from) > 0;
    };
    for (const Point point : points) {
        while (count >= 2 && !turnsLeft(point)) --count;
        outline[count++] = point;
    }
    // The upper chain starts from the rightmost point, already the last one written. This bound
    // keeps that point and the lower chain from being popped.
    const std::size_t lower = count + 1;
    for (std::size_t i = points.size() - 1; i-- > 0;) {
        while (count >= lower && !turnsLeft(points[i])) --count;
        outline[count++] = points[i];
    }
    // The upper chain ends on the leftmost point, which is also the first corner, so the repeat is
    // dropped. Points all on one line leave just their two ends.
    outline.resize(count - 1);
    return outline;
}

void keepWhere(Pane& pane, Point across, float least) {
    const auto side = [&](Point point) { return dot(across, point) - least; };
    Pane kept;
    for (std::size_t i = 0; i < pane.size(); ++i) {
        const Point a = pane[i];
        const Point b = pane[(i + 1) % pane.size()];
        if (side(a) >= 0) kept.push_back(a);
        // The sides' values give the crossing: with 3 at a and -1 at b it lies 3 / (3 + 1), three
        // quarters of the way to b. A corner right on the line makes the product 0, so it is kept
        // once and not added again as a crossing.
        if (side(a) * side(b) < 0) kept.push_back(a + (b - a) * (side(a) / (side(a) - side(b))));
    }
    pane = std::move(kept);
}

Pane common(Pane pane, const Pane& other) {
    // Cuts the pane along each edge of the other in turn. An edge turned a quarter left points
    // inwards: (2, 0) becomes (0, 2).
    for (std::size_t i = 0; i < other.size() && pane.size() >= 3; ++i) {
        const Point along = other[(i + 1) % other.size()] - other[i];
        const Point inwards{-along.y, along.x};
        keepWhere(pane, inwards, dot(inwards, other[i]));
    }
    return pane;
}

float areaOf(const Pane& pane) {
    float twice = 0;
    // Adds up a fan of triangles from the first corner, each counted twice. The unit square gives
    // 1 + 1, halved to 1.
    for (std::size_t i = 2; i < pane.size(); ++i)
        twice += cross(pane[i - 1] - pane[0], pane[i] - pane[0]);
    return twice / 2;
}

namespace {

// Panes that only touch have no area in common.
bool hasArea(const Pane& pane) {
    return areaOf(pane) > 0.5e-3f;
}

Point middleOf(const Pane& pane) {
    Point middle;
    for (const Point corner : pane) middle += corner;
    // The mean of the corners, not the centre of the area. The max keeps an empty pane from
    // dividing by zero.
    return middle / static_cast<float>(std::max<std::size_t>(pane.size(), 1));
}

}  // namespace

std::vector<Pane> apart(std::vector<Pane> panes) {
    // Each join leaves one pane fewer, and the larger pane may now overlap one that it did not.
    const auto joinOnePair = [&panes] {
        for (std::size_t i = 0; i < panes.size(); ++i) {
            for (std::size_t j = i + 1; j < panes.size(); ++j) {
                if (!hasArea(common(panes[i], panes[j]))) continue;
                std::ranges::copy(panes[j], std::back_inserter(panes[i]));
                panes[i] = hull(std::move(panes[i]));
                // j is greater than i, so erasing it leaves the joined pane in its place. The
                // search then starts afresh.
                panes.erase(panes.begin() + static_cast<std::ptrdiff_t>(j));
                return true;
            }
        }
        return false;
    };
    while (joinOnePair()) {
    }
    return panes;
}

std::vector<Pane> divided(std::vector<Pane> panes) {
    // One pass is enough: a cut only takes away from a pane, so a pair once parted cannot overlap
    // again.
    for (std::size_t i = 0; i < panes.size(); ++i) {
        for (std::size_t j = i + 1; j < panes.size(); ++j) {
            const Pane both = common(panes[i], panes[j]);
            if (!hasArea(both)) continue;
            // Across the line through the middle of the overlap, square to the way from the one's
            // middle to the other's.
            const Point away = middleOf(panes[j]) - middleOf(panes[i]);
            const Point line = middleOf(both);
            // Both cuts use the same line with opposite directions. With middles at x = 0 and 10
            // and the overlap's middle at 6, the first keeps x <= 6 and the second x >= 6.
            keepWhere(panes[i], -away, dot(-away, line));
            keepWhere(panes[j], away, dot(away, line));
        }
    }
    return panes;
}

void cutAway(Pane& pane, const Rect& box) {
    if (pane.empty() || !boundsOf(pane).intersects(box)) return;
    const Point middle = middleOf(pane);
    // How far the middle lies beyond each side, outwards.
    const std::array<std::pair<float, std::pair<Point, float>>, 4> sides{{
        {box.left() - middle.x, {{-1, 0}, -box.left()}},
        {middle.x - box.right(), {{1, 0}, box.right()}},
        {box.bottom() - middle.y, {{0, -1}, -box.bottom()}},
        {middle.y - box.top(), {{0, 1}, box.top()}},
    }};
    // Inside the box all four distances are negative, and the greatest marks the nearest side. For
    // a box from 0 to 10 both ways and a middle at (14, 5) they are -14, 4, -5 and -5, so the pane
    // keeps x >= 10.
    const auto& [beyond, line] =
        *std::ranges::max_element(sides, {}, [](const auto& side) { return side.first; });
    keepWhere(pane, line.first, line.second);
}

}  // namespace engine::panes
