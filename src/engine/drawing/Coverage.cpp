#include "engine/drawing/Coverage.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>

namespace engine {
namespace {

/// Smooth sampling reads the pixels within half a pixel of the point; a sixteenth more is left for
/// the rounding of the rasterizer.
constexpr float kReach = 0.5f + 1.0f / 16;
/// Past this, a frame's rows of cells are taken a few at a time, which bounds the work.
constexpr int kMostBands = 64;
constexpr std::size_t kMostParts = 48;
/// Parts that cover more of the frame than this save too little for their triangles.
constexpr float kMostShare = 0.8f;

constexpr std::uint16_t kFilled = 0x8000;
constexpr int kBits = 3;
constexpr int kMask = (1 << kBits) - 1;

/// In pixels of the picture, rows counted downwards; empty while `left > right`.
struct Span {
    float left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;

    bool isEmpty() const { return left > right; }
    float area() const { return (right - left) * (bottom - top); }
    void add(const Span& other) {
        left = std::min(left, other.left);
        top = std::min(top, other.top);
        right = std::max(right, other.right);
        bottom = std::max(bottom, other.bottom);
    }
    Span within(const Span& bounds) const {
        return {std::max(left, bounds.left), std::max(top, bounds.top),
                std::min(right, bounds.right), std::min(bottom, bounds.bottom)};
    }
};

/// Whether the span, clipped, still has an inside.
bool hasInside(const Span& span) {
    return span.left < span.right && span.top < span.bottom;
}

/// The spans of one band, left to right: neighbours whose gap costs less than a part are joined.
/// Gives the parts' area plus their cost; fills `parts` when it is given.
float sweep(std::span<const Span> columns, float partCost, std::vector<Span>* parts) {
    float cost = 0;
    Span current;
    const auto close = [&] {
        if (current.isEmpty()) return;
        cost += current.area() + partCost;
        if (parts) parts->push_back(current);
    };
    for (const Span& column : columns) {
        if (column.isEmpty()) continue;
        const float height = std::max(current.bottom - current.top, column.bottom - column.top);
        if (!current.isEmpty() && (column.left - current.right) * height > partCost) {
            close();
            current = {};
        }
        current.add(column);
    }
    close();
    return cost;
}

}  // namespace

Coverage::Coverage(PixelSize size)
    : m_width(size.width),
      m_height(size.height),
      m_columns((size.width + kCell - 1) / kCell),
      m_rows((size.height + kCell - 1) / kCell),
      m_boxes(static_cast<std::size_t>(m_columns) * m_rows),
      m_growing(m_columns) {}

Coverage::Coverage(const Image& image) : Coverage(image.size) {
    addRows(0, image);
}

void Coverage::addRows(int top, const Image& rows) {
    for (int y = top; y < top + rows.size.height && y < m_height; ++y) {
        const Pixel* row = rows.pixels.data() + static_cast<std::size_t>(y - top) * rows.size.width;
        for (int column = 0; column < m_columns; ++column) {
            const int start = column * kCell, end = std::min(start + kCell, m_width);
            int first = start;
            while (first < end && row[first].a == 0) ++first;
            if (first == end) continue;
            int last = end - 1;
            while (row[last].a == 0) --last;
            Bounds& box = m_growing[column];
            box.left = std::min(box.left, first - start);
            box.right = std::max(box.right, last + 1 - start);
            box.top = std::min(box.top, y % kCell);
            box.bottom = y % kCell + 1;
        }
        if (y % kCell != kCell - 1 && y != m_height - 1) continue;
        for (int column = 0; column < m_columns; ++column) {
            const Bounds box = std::exchange(m_growing[column], {});
            if (box.right == 0) continue;
            m_boxes[(y / kCell) * m_columns + column] = kFilled | box.left | box.top << kBits |
                                                        (box.right - 1) << 2 * kBits |
                                                        (box.bottom - 1) << 3 * kBits;
        }
    }
    if (top + rows.size.height >= m_height) m_growing = {};
}

FrameParts Coverage::partsOf(const Rect& pixels, float partCost, Use use) const {
    if (!(pixels.size.width > 0 && pixels.size.height > 0) || m_boxes.empty()) return {};
    const Span frame{pixels.left(), pixels.origin.y, pixels.right(),
                     pixels.origin.y + pixels.size.height};
    const auto cellOf = [](float at, int count) {
        return std::clamp(static_cast<int>(std::floor(at / kCell)), 0, count - 1);
    };
    // Pixels up to a pixel and a half outside the frame reach into it.
    const int firstColumn = cellOf(frame.left - 2, m_columns);
    const int lastColumn = cellOf(frame.right + 1, m_columns);
    const int firstRow = cellOf(frame.top, m_rows);
    const int lastRow = cellOf(std::nextafter(frame.bottom, -INFINITY), m_rows);
    const int columns = lastColumn - firstColumn + 1;
    const int rowsPerBand = (lastRow - firstRow + kMostBands) / kMostBands;
    const int bands = (lastRow - firstRow + rowsPerBand) / rowsPerBand;

    // What each band must show in each column of cells, cut to its own rows so that no two bands
    // overlap; cells above and below it reach into it.
    std::vector<Span> shown(static_cast<std::size_t>(bands) * columns);
    for (int band = 0; band < bands; ++band) {
        const int top = firstRow + band * rowsPerBand;
        const int bottom = std::min(top + rowsPerBand, lastRow + 1);
        Span slab = frame;
        slab.top = std::max(frame.top, static_cast<float>(top * kCell));
        slab.bottom = std::min(frame.bottom, static_cast<float>(bottom * kCell));
        for (int row = std::max(top - 1, 0); row <= std::min(bottom, m_rows - 1); ++row) {
            for (int column = firstColumn; column <= lastColumn; ++column) {
                const Box box = boxAt(column, row);
                if (!(box & kFilled)) continue;
                const auto at = [&](int cell, int shift) {
                    return cell * kCell + (box >> shift & kMask);
                };
                const Span reach =
                    Span{at(column, 0) - kReach, at(row, kBits) - kReach,
                         at(column, 2 * kBits) + 1 + kReach, at(row, 3 * kBits) + 1 + kReach}
                        .within(slab);
                if (hasInside(reach)) shown[band * columns + column - firstColumn].add(reach);
            }
        }
    }

    // The cheapest way to cut the frame into runs of bands.
    std::vector<float> best(bands + 1, INFINITY);
    std::vector<int> start(bands + 1, 0);
    best[0] = 0;
    std::vector<Span> joined(columns);
    for (int first = 0; first < bands; ++first) {
        std::ranges::fill(joined, Span{});
        for (int last = first; last < bands; ++last) {
            for (int column = 0; column < columns; ++column)
                joined[column].add(shown[last * columns + column]);
            const float cost = best[first] + sweep(joined, partCost, nullptr);
            if (cost < best[last + 1])
                std::tie(best[last + 1], start[last + 1]) = std::pair(cost, first);
        }
    }

    std::vector<Span> spans;
    for (int end = bands; end > 0; end = start[end]) {
        std::ranges::fill(joined, Span{});
        for (int band = start[end]; band < end; ++band) {
            for (int column = 0; column < columns; ++column)
                joined[column].add(shown[band * columns + column]);
        }
        sweep(joined, partCost, &spans);
    }
    float area = 0;
    for (const Span& span : spans) area += span.area();
    const float whole = frame.area();
    if (use == Use::Drawing &&
        (spans.size() > kMostParts || area > kMostShare * whole || best[bands] >= whole + partCost))
        return {};

    FrameParts parts{.whole = false};
    const auto across = [&](float x) {
        return x <= frame.left ? 0 : x >= frame.right ? 1 : (x - frame.left) / pixels.size.width;
    };
    const auto up = [&](float y) {
        return y >= frame.bottom ? 0 : y <= frame.top ? 1 : (frame.bottom - y) / pixels.size.height;
    };
    for (const Span& span : spans) {
        parts.parts.push_back(
            {across(span.left), up(span.bottom), across(span.right), up(span.top)});
        for (const Span& other : spans) {
            parts.meet |=
                span.bottom == other.top && span.left < other.right && other.left < span.right;
        }
    }
    return parts;
}

}  // namespace engine
