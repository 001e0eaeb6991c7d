#include "engine/render/ClipRegion.h"

#include <algorithm>

namespace engine {
namespace {

/// Positive when the point lies to the left of the line from `from` to `to`.
float leftness(Point from, Point to, Point point) {
    return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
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
void keepInside(const ClipRegion::Piece& piece, std::vector<Corner>& shape) {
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

}  // namespace

ClipRegion::ClipRegion(std::vector<Point> polygon) {
    if (doubleArea(polygon) < 0) std::ranges::reverse(polygon);
    while (!isConvex(polygon)) {
        std::size_t ear = 0;
        while (ear < polygon.size() && !isEar(polygon, ear)) ++ear;
        if (ear == polygon.size()) return;
        const auto [a, b, c] = bendAt(polygon, ear);
        m_pieces.push_back({a, b, c});
        polygon.erase(polygon.begin() + ear);
    }
    if (doubleArea(polygon) > 0) m_pieces.push_back(std::move(polygon));
}

ClipRegion::ClipRegion(std::span<const Rect> boxes) {
    for (const Rect& box : boxes) {
        const std::array<Point, 4> corners = box.corners();
        if (box.size.width > 0 && box.size.height > 0)
            m_pieces.emplace_back(corners.begin(), corners.end());
    }
}

void ClipRegion::intersect(const ClipRegion& other) {
    std::vector<Piece> common;
    for (const Piece& theirs : other.m_pieces) {
        for (Piece piece : m_pieces) {
            keepInside(theirs, piece);
            // An edge of no length has no direction to cut along.
            const auto same = [](Point a, Point b) { return distance(a, b) < 0.01f; };
            piece.erase(std::unique(piece.begin(), piece.end(), same), piece.end());
            if (piece.size() > 1 && same(piece.front(), piece.back())) piece.pop_back();
            if (doubleArea(piece) > 0) common.push_back(std::move(piece));
        }
    }
    m_pieces = std::move(common);
}

void ClipRegion::cut(std::vector<Vertex>& shape, const Piece& piece) {
    keepInside(piece, shape);
}

}  // namespace engine
