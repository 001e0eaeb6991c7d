// Points, sizes, rectangles and the affine maps between coordinate spaces. y points up.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

namespace engine {

inline constexpr float kPi = 3.14159265358979f;

constexpr float toRadians(float degrees) {
    return degrees * (kPi / 180);
}
constexpr float toDegrees(float radians) {
    return radians * (180 / kPi);
}

struct Point {
    float x = 0;
    float y = 0;

    // Constructors rather than an aggregate, so that {40, someInt} is not a narrowing error.
    constexpr Point() = default;
    template <class X, class Y>
    constexpr Point(X x, Y y) : x(static_cast<float>(x)), y(static_cast<float>(y)) {}

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator-() const { return {-x, -y}; }
    constexpr Point operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Point operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Point& operator+=(Point other) { return *this = *this + other; }
    constexpr Point& operator-=(Point other) { return *this = *this - other; }
    constexpr bool operator==(const Point&) const = default;

    float length() const { return std::sqrt(x * x + y * y); }
    /// Degrees counter-clockwise from +x; a node's rotation runs the other way.
    float angle() const { return toDegrees(std::atan2(y, x)); }
};

inline float distance(Point a, Point b) {
    return (a - b).length();
}

constexpr float dot(Point a, Point b) {
    return a.x * b.x + a.y * b.y;
}
/// Positive when `b` turns counter-clockwise from `a`.
constexpr float cross(Point a, Point b) {
    return a.x * b.y - a.y * b.x;
}

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    template <class W, class H>
    constexpr Size(W width, H height)
        : width(static_cast<float>(width)), height(static_cast<float>(height)) {}

    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr bool operator==(const Size&) const = default;

    /// The point at these fractions of the width and the height.
    constexpr Point at(float x, float y) const { return {width * x, height * y}; }
    constexpr Point center() const { return at(0.5f, 0.5f); }
};

/// The edges belong to the rectangle.
struct Rect {
    Point origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(Point origin, Size size) : origin(origin), size(size) {}
    template <class X, class Y, class W, class H>
    constexpr Rect(X x, Y y, W width, H height) : origin(x, y), size(width, height) {}

    static constexpr Rect around(Point center, Size size) { return {center - size.center(), size}; }

    constexpr bool operator==(const Rect&) const = default;

    constexpr float left() const { return origin.x; }
    constexpr float right() const { return origin.x + size.width; }
    constexpr float bottom() const { return origin.y; }
    constexpr float top() const { return origin.y + size.height; }
    constexpr Point center() const { return origin + size.center(); }
    /// Counter-clockwise from the origin.
    constexpr std::array<Point, 4> corners() const {
        return {origin, {right(), bottom()}, {right(), top()}, {left(), top()}};
    }
    constexpr Rect movedBy(Point offset) const { return {origin + offset, size}; }
    /// Grown by this much on every side, or shrunk where it is negative.
    constexpr Rect grownBy(float by) const {
        return {origin - Point{by, by}, {size.width + 2 * by, size.height + 2 * by}};
    }

    constexpr bool contains(Point p) const {
        return p.x >= left() && p.x <= right() && p.y >= bottom() && p.y <= top();
    }
    constexpr bool intersects(const Rect& other) const {
        return left() <= other.right() && other.left() <= right() && bottom() <= other.top() &&
               other.bottom() <= top();
    }
    /// What the two have in common; its size is negative when they lie apart.
    constexpr Rect overlap(const Rect& other) const {
        const Point low{std::max(left(), other.left()), std::max(bottom(), other.bottom())};
        const Point high{std::min(right(), other.right()), std::min(top(), other.top())};
        return {low, {high.x - low.x, high.y - low.y}};
    }
};

/// Whether the box meets any of the others, edges that touch included.
template <class Boxes>
constexpr bool intersectsAny(const Rect& box, const Boxes& others) {
    return std::ranges::any_of(others, [&box](const Rect& other) { return other.intersects(box); });
}

/// The upright box around some points, or around things that each have one. There must be some.
template <class Things, class ToPoint = std::identity>
Rect boundsOf(const Things& things, ToPoint toPoint = {}) {
    Point low = std::invoke(toPoint, *things.begin());
    Point high = low;
    for (const auto& thing : things) {
        const Point point = std::invoke(toPoint, thing);
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
    return {low, {high.x - low.x, high.y - low.y}};
}

/// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr Point apply(Point p) const {
        return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
    }
    /// The upright box around the mapped rectangle.
    Rect apply(const Rect& rect) const;
    /// The map that applies `inner` first and this one after it.
    constexpr Affine operator*(const Affine& inner) const {
        const Point shift = apply(Point{inner.tx, inner.ty});
        return {a * inner.a + c * inner.b,
                b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,
                b * inner.c + d * inner.d,
                shift.x,
                shift.y};
    }
    /// A collapsed map has no inverse; it gives one that sends every point far out of reach.
    Affine inverse() const;
    constexpr bool operator==(const Affine&) const = default;
};

namespace anchor {
inline constexpr Point kBottomLeft{0, 0};
inline constexpr Point kBottom{0.5f, 0};
inline constexpr Point kBottomRight{1, 0};
inline constexpr Point kLeft{0, 0.5f};
inline constexpr Point kCenter{0.5f, 0.5f};
inline constexpr Point kRight{1, 0.5f};
inline constexpr Point kTopLeft{0, 1};
inline constexpr Point kTop{0.5f, 1};
inline constexpr Point kTopRight{1, 1};
}  // namespace anchor

}  // namespace engine
