#include "engine/render/ClipRegion.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/drawing/Panes.h"

namespace engine {
namespace {

/// Positive when the point lies to the left of the line from `from` to `to`.
float leftness(Point from, Point to, Point point) {
    return cross(to - from, point - from);
}

Point positionOf(Point point) {
    return point;
}
Point positionOf(const Vertex& vertex) {
    return vertex.position;
}
Point between(Point a, Point b, float t) {
    return a + (b - a) * t;
}
Vertex between(const Vertex& a, const Vertex& b, float t) {
    return {between(a.position, b.position, t), between(a.texCoord, b.texCoord, t), a.color};
}

template <class Corner>
void keepLeftOf(Point from, Point to, std::vector<Corner>& shape) {
    const auto side = [&](const Corner& corner) { return leftness(from, to, positionOf(corner)); };
    if (std::ranges::all_of(shape, [&](const Corner& corner) { return side(corner) >= 0; })) return;
    std::vector<Corner> kept;
    kept.reserve(shape.size() + 1);
    for (std::size_t i = 0; i < shape.size(); ++i) {
        const Corner& a = shape[i];
        const Corner& b = shape[(i + 1) % shape.size()];
        if (side(a) >= 0) kept.push_back(a);
        if (side(a) * side(b) < 0) kept.push_back(between(a, b, side(a) / (side(a) - side(b))));
    }
    shape = std::move(kept);
}

template <class Corner>
void keepInside(const std::vector<Point>& piece, std::vector<Corner>& shape) {
    for (std::size_t i = 0; i < piece.size(); ++i)
        keepLeftOf(piece[i], piece[(i + 1) % piece.size()], shape);
}

float doubleArea(const std::vector<Point>& polygon) {
    float sum = 0;
    for (std::size_t i = 2; i < polygon.size(); ++i)
        sum += leftness(polygon[0], polygon[i - 1], polygon[i]);
    return sum;
}

/// Corner i with its two neighbours.
std::array<Point, 3> bendAt(const std::vector<Point>& polygon, std::size_t i) {
    const std::size_t count = polygon.size();
    return {polygon[(i + count - 1) % count], polygon[i], polygon[(i + 1) % count]};
}

/// Without corners where the outline runs straight on, which would leave two edges on one line.
void dropStraightCorners(std::vector<Point>& polygon) {
    for (std::size_t i = 0; i < polygon.size() && polygon.size() > 3;) {
        const auto [a, b, c] = bendAt(polygon, i);
        const float bend = leftness(a, b, c);
        if (std::abs(bend) <= 1e-4f * distance(a, b) * distance(b, c))
            polygon.erase(polygon.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
}

bool isConvex(const std::vector<Point>& polygon) {
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const auto [a, b, c] = bendAt(polygon, i);
        if (leftness(a, b, c) < 0) return false;
    }
    return true;
}

/// Whether corner i can be cut off without cutting into the rest.
bool isEar(const std::vector<Point>& polygon, std::size_t i) {
    const std::array<Point, 3> bend = bendAt(polygon, i);
    const auto intrudes = [&bend](Point point) {
        const auto [a, b, c] = bend;
        return std::ranges::count(bend, point) == 0 && leftness(a, b, point) >= 0 &&
               leftness(b, c, point) >= 0 && leftness(c, a, point) >= 0;
    };
    return leftness(bend[0], bend[1], bend[2]) > 0 && std::ranges::none_of(polygon, intrudes);
}

/// Counter-clockwise, and without corners where the outline runs straight on; empty when nothing
/// is left.
std::vector<Point> tidied(std::vector<Point> pane) {
    if (doubleArea(pane) < 0) std::ranges::reverse(pane);
    dropStraightCorners(pane);
    if (pane.size() < 3 || doubleArea(pane) <= 0) pane.clear();
    return pane;
}

/// Of a convex piece, what lies outside a convex hole, as convex pieces: beyond the hole's first
/// edge, then beyond its second edge but not its first, and so on.
void keepOutside(const std::vector<Point>& hole, std::vector<Point> piece,
                 std::vector<std::vector<Point>>& kept) {
    for (std::size_t i = 0; i < hole.size() && piece.size() >= 3; ++i) {
        const Point along = hole[(i + 1) % hole.size()] - hole[i];
        const Point inwards{-along.y, along.x};
        std::vector<Point> beyond = piece;
        panes::keepWhere(beyond, -inwards, -dot(inwards, hole[i]));
        if (beyond.size() >= 3 && doubleArea(beyond) > 0) kept.push_back(std::move(beyond));
        panes::keepWhere(piece, inwards, dot(inwards, hole[i]));
    }
}

}  // namespace

ClipRegion::ClipRegion(std::vector<Point> polygon) {
    if (doubleArea(polygon) < 0) std::ranges::reverse(polygon);
    while (!isConvex(polygon)) {
        std::size_t ear = 0;
        while (ear < polygon.size() && !isEar(polygon, ear)) ++ear;
        if (ear == polygon.size()) return;
        const auto [a, b, c] = bendAt(polygon, ear);
        add({.corners = {a, b, c}});
        polygon.erase(polygon.begin() + ear);
    }
    if (doubleArea(polygon) > 0) add({.corners = std::move(polygon)});
}

ClipRegion::ClipRegion(std::vector<Point> pane, float feather) {
    pane = tidied(std::move(pane));
    if (pane.empty()) return;
    if (feather > 0)
        addSoftPane(std::move(pane), feather);
    else
        add({.corners = std::move(pane)});
}

ClipRegion ClipRegion::dimmedIn(std::vector<std::vector<Point>> panes, float feather, float kept,
                                const Rect& around) {
    ClipRegion region;
    const auto corners = around.corners();
    std::vector<std::vector<Point>> open{{corners.begin(), corners.end()}};
    for (std::vector<Point>& pane : panes) {
        pane = tidied(std::move(pane));
        if (pane.empty()) continue;
        std::vector<std::vector<Point>> left;
        for (std::vector<Point>& piece : open) keepOutside(pane, std::move(piece), left);
        open = std::move(left);
        if (feather > 0) {
            region.addSoftPane(std::move(pane), feather, 1, kept);
        } else {
            region.add({.corners = std::move(pane), .ramps = {{.offset = kept}}});
        }
    }
    for (std::vector<Point>& piece : open) region.add({.corners = std::move(piece)});
    return region;
}

void ClipRegion::join(const ClipRegion& other) {
    std::ranges::copy(other.m_pieces, std::back_inserter(m_pieces));
}

void ClipRegion::add(Piece piece) {
    piece.bounds = boundsOf(piece.corners);
    m_pieces.push_back(std::move(piece));
}

// Inside a convex pane, the distance to its outline is the least of the distances to its edges'
// lines. So the pane falls into a core, at least `feather` from every edge, and a band for each
// edge, where that edge is the nearest and nearer than `feather`: in each of them the light kept is
// linear.
void ClipRegion::addSoftPane(std::vector<Point> pane, float feather, float rim, float core) {
    struct Edge {
        Point inwards;
        /// `inwards`·p on the edge.
        float at;
    };
    std::vector<Edge> edges;
    for (std::size_t i = 0; i < pane.size(); ++i) {
        const Point along = pane[(i + 1) % pane.size()] - pane[i];
        const Point inwards = Point{-along.y, along.x} / along.length();
        edges.push_back({inwards, dot(inwards, pane[i])});
    }
    std::vector<Point> inner = pane;
    for (const Edge& edge : edges) panes::keepWhere(inner, edge.inwards, edge.at + feather);
    if (inner.size() >= 3 && doubleArea(inner) > 0) {
        Piece piece{.corners = std::move(inner)};
        if (core < 1) piece.ramps.push_back({.offset = core});
        add(std::move(piece));
    }
    for (const Edge& edge : edges) {
        std::vector<Point> band = pane;
        panes::keepWhere(band, -edge.inwards, -(edge.at + feather));
        for (const Edge& other : edges) {
            if (&other != &edge)
                panes::keepWhere(band, other.inwards - edge.inwards, other.at - edge.at);
        }
        if (band.size() < 3 || doubleArea(band) <= 0) continue;
        const float change = (core - rim) / feather;
        const Ramp ramp{edge.inwards * change, rim - edge.at * change};
        add({.corners = std::move(band), .ramps = {ramp}});
    }
}

float ClipRegion::Ramp::at(Point point) const {
    return std::clamp(dot(slope, point) + offset, 0.0f, 1.0f);
}

void ClipRegion::intersect(const ClipRegion& other) {
    std::vector<Piece> common;
    for (const Piece& theirs : other.m_pieces) {
        for (const Piece& ours : m_pieces) {
            // Soft clips are many small pieces, and most pairs of them lie apart.
            if (!theirs.bounds.intersects(ours.bounds)) continue;
            Piece piece = ours;
            std::vector<Point>& corners = piece.corners;
            keepInside(theirs.corners, corners);
            // An edge of no length has no direction to cut along.
            const auto same = [](Point a, Point b) { return distance(a, b) < 0.01f; };
            corners.erase(std::unique(corners.begin(), corners.end(), same), corners.end());
            if (corners.size() > 1 && same(corners.front(), corners.back())) corners.pop_back();
            if (doubleArea(corners) <= 0) continue;
            std::ranges::copy(theirs.ramps, std::back_inserter(piece.ramps));
            piece.bounds = boundsOf(corners);
            common.push_back(std::move(piece));
        }
    }
    m_pieces = std::move(common);
}

void ClipRegion::cut(std::vector<Vertex>& shape, const Piece& piece) {
    keepInside(piece.corners, shape);
    if (piece.ramps.empty()) return;
    for (Vertex& corner : shape) {
        float kept = 1;
        for (const Ramp& ramp : piece.ramps) kept *= ramp.at(corner.position);
        for (std::uint8_t* channel :
             {&corner.color.r, &corner.color.g, &corner.color.b, &corner.color.a})
            *channel = static_cast<std::uint8_t>(std::lround(*channel * kept));
    }
}

}  // namespace engine
