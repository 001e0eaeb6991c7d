/*
 * Turns an item's index into anchors and size limits, which the solver later makes into boxes.
 * Lines and grids share the helpers for cell centres and limits, and both run the `execLayout` of
 * nested layouts, so one call on the outermost arranges the whole tree.
 */
#include "ui/layout/Layouts.h"

using namespace engine;

namespace uilib {
namespace {

/// The slack of a line, in items: none may be longer than its share of the items and this.
constexpr float kLineSlack = 0.45f;

// The middle of a cell as a fraction: with four cells, index 0 gives 0.125 and index 3 gives
// 0.875.
float cellCenter(int index, int count) {
    return (static_cast<float>(index) + 0.5f) / static_cast<float>(count);
}

void limitToParent(TouchNode& node, Size fractions) {
    node.setMaxWidthRefSize(kParent, fractions.width);
    node.setMaxHeightRefSize(kParent, fractions.height);
}

}  // namespace

void LineLayout::setChildAlign(int index, AnchorType type) {
    const auto line = items();
    const Axis across = m_axis.crossed();
    if (index < 0 || index >= std::ssize(line)) return;
    if (type == across.start() || type == across.end()) {
        // Remembers the node, not the index, so the item must have been added before this call.
        m_childAligns.emplace_back(line[index].node, type);
    }
}

void LineLayout::execLayout() {
    const auto line = items();
    const int count = static_cast<int>(line.size());
    for (int i = 0; i < count; ++i) {
        TouchNode& node = *line[i].node;
        // Three items may each take 1 / 3.45 of the length, about 0.29, and the full breadth.
        limitToParent(node, m_axis.size(1 / (static_cast<float>(count) + kLineSlack), 1));
        if (spreadEvenly) {
            m_axis.setRatio(node, kParent, cellCenter(i, count));
        } else if (i == 0) {
            m_axis.align(node, m_axis.start());
        } else {
            m_axis.setStart(node, line[i - 1].node->name(), m_axis.end());
        }
        placeAcross(line[i]);
    }
    for (const auto& [node, edge] : m_childAligns) {
        if (!node) continue;
        // The centring ratio has to go first: it fixes both ends of the span, so the edge would
        // stretch the item instead of moving it.
        m_axis.crossed().setRatio(*node, "", 0);
        m_axis.crossed().align(*node, edge);
    }
}

void LineLayout::placeAcross(const Item& item) const {
    const Axis across = m_axis.crossed();
    if (!item.nested) return across.setRatio(*item.node, kParent, 0.5f);
    // A nested layout is tied to both sides and so spans the full breadth.
    across.align(*item.nested, across.start());
    across.align(*item.nested, across.end());
    item.nested->setPreferedSizeToChildMax(!spreadEvenly);
    item.nested->execLayout();
}

void GridLayout::execLayout() {
    const auto cells = items();
    // This also keeps a grid of zero columns from reaching the divisions below.
    if (std::ssize(cells) > m_rows * m_columns) return;
    for (int i = 0; i < std::ssize(cells); ++i) {
        TouchNode& node = *cells[i].node;
        // With three columns, item 5 lands in column 2 of row 1, both counted from 0.
        node.setHorizontal(kParent, cellCenter(i % m_columns, m_columns));
        node.setVertical(kParent, cellCenter(i / m_columns, m_rows));
        limitToParent(node, {1.0 / m_columns, 1.0 / m_rows});
        node.setMargins(margin);
        if (cells[i].nested) cells[i].nested->execLayout();
    }
}

}  // namespace uilib
