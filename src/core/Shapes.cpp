#include "core/Shapes.h"

#include <algorithm>
#include <iterator>
#include <ranges>
#include <vector>

using namespace engine;

namespace {

Rect between(Point a, Point b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(a.x - b.x), std::abs(a.y - b.y)};
}

void collectCorners(const Node& node, std::vector<Point>& corners) {
    if (!node.isVisible()) return;
    if (node.contentSize().width > 0 && node.contentSize().height > 0) {
        std::ranges::copy(node.worldBox().corners(), std::back_inserter(corners));
    }
    for (const Node* child : node.children()) collectCorners(*child, corners);
}

struct Span {
    float low;
    float high;
};

/// Upwards, of the rectangles that reach across the whole strip between the two x.
std::vector<Span> spansAcross(const std::vector<Rect>& rects, float left, float right) {
    std::vector<Span> spans;
    for (const Rect& rect : rects) {
        if (rect.left() <= left && rect.right() >= right && rect.size.height > 0)
            spans.push_back({rect.bottom(), rect.top()});
    }
    std::ranges::sort(spans, {}, &Span::low);
    std::vector<Span> merged;
    for (const Span& span : spans) {
        if (!merged.empty() && span.low <= merged.back().high) {
            merged.back().high = std::max(merged.back().high, span.high);
        } else {
            merged.push_back(span);
        }
    }
    return merged;
}

std::vector<Span> withoutHoles(const std::vector<Span>& spans, const std::vector<Span>& holes) {
    std::vector<Span> left;
    for (Span span : spans) {
        for (const Span& hole : holes) {
            if (hole.high <= span.low || hole.low >= span.high) continue;
            if (hole.low > span.low) left.push_back({span.low, hole.low});
            span.low = hole.high;
            if (span.low >= span.high) break;
        }
        if (span.low < span.high) left.push_back(span);
    }
    return left;
}

}  // namespace

Rect getMergeRect(const Rect& a, const Rect& b) {
    return between({std::min(a.left(), b.left()), std::min(a.bottom(), b.bottom())},
                   {std::max(a.right(), b.right()), std::max(a.top(), b.top())});
}

std::optional<Rect> getIntersectRect(const Rect& a, const Rect& b) {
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

bool careClickPoint(const Node& node, Point world) {
    return getWorldRect(node).contains(world);
}

Point keptAcross(Point middle, float width, const Rect& inside) {
    const float half = width / 2;
    if (inside.size.width <= width) return middle;
    return {std::clamp(middle.x, inside.left() + half, inside.right() - half), middle.y};
}

bool isCircleConflictFast(Point a, Point b, float radiusA, float radiusB) {
    const Size gap = between(a, b).size;
    return std::max(gap.width, gap.height) <= std::max(radiusA, radiusB) ||
           distance(a, b) <= radiusA + radiusB;
}

std::optional<float> isCircleConflict(Point a, Point b, float radius) {
    const float gap = distance(a, b);
    return gap < radius ? std::optional(gap) : std::nullopt;
}

// In upright strips between the x of every edge: in each the boxes and the holes only reach across
// or not at all. A strip that covers what the one before did widens it instead.
std::vector<Rect> disjointCover(const std::vector<Rect>& boxes, const std::vector<Rect>& holes) {
    std::vector<float> edges;
    for (const std::vector<Rect>* rects : {&boxes, &holes}) {
        for (const Rect& rect : *rects) {
            edges.push_back(rect.left());
            edges.push_back(rect.right());
        }
    }
    std::ranges::sort(edges);
    const auto [last, end] = std::ranges::unique(edges);
    edges.erase(last, end);

    std::vector<Rect> cover;
    std::vector<std::size_t> previousStrip;
    for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
        const float left = edges[i];
        const float right = edges[i + 1];
        const std::vector<Span> spans =
            withoutHoles(spansAcross(boxes, left, right), spansAcross(holes, left, right));
        const bool same =
            spans.size() == previousStrip.size() &&
            std::ranges::all_of(std::views::iota(std::size_t{0}, spans.size()), [&](std::size_t k) {
                const Rect& before = cover[previousStrip[k]];
                return before.right() == left && before.bottom() == spans[k].low &&
                       before.top() == spans[k].high;
            });
        if (same && !spans.empty()) {
            for (const std::size_t k : previousStrip) cover[k].size.width = right - cover[k].left();
            continue;
        }
        previousStrip.clear();
        for (const Span& span : spans) {
            previousStrip.push_back(cover.size());
            cover.push_back({left, span.low, right - left, span.high - span.low});
        }
    }
    return cover;
}
