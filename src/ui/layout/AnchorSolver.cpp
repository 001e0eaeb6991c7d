/*
 * Solves each axis as a span from a low edge (left or bottom) to a high one (right or top), with y
 * growing upwards. The handlers look up their reference through `boxOf` and write into the two
 * spans, which `box` turns into a rectangle. A reference without a usable size sets `m_waiting`;
 * it is not cleared again, so a new attempt needs a new solver.
 */
#include "ui/layout/AnchorSolver.h"

#include "engine/base/Log.h"
#include "ui/TouchNode.h"

using namespace engine;

namespace uilib {

// The free end follows at the given length, but an end that is already fixed stays, which
// stretches the span. Low 10 with length 50 gives 10 to 60; fixing high at 200 then gives 10 to
// 200.
void AnchorSolver::Span::fixLow(float edge, float length) {
    low = edge;
    lowFixed = true;
    if (!highFixed) high = edge + length;
}

void AnchorSolver::Span::fixHigh(float edge, float length) {
    high = edge;
    highFixed = true;
    if (!lowFixed) low = edge - length;
}

AnchorSolver::AnchorSolver(const TouchNode& node) : m_node(node), m_size(node.getPreferedSize()) {}

// Does not check that some absolute anchor is set: with none, the box is empty and lies at the
// origin.
std::optional<Rect> AnchorSolver::doAbsoluateLayout() {
    if (m_node.hasPoint()) centerOn({m_node.getX(), m_node.getY()});
    handleCenterIn();
    handleFill();
    handleRatios();
    return m_waiting ? std::nullopt : std::optional(box());
}

std::optional<Rect> AnchorSolver::doRelativeLayout() {
    handleRatios();
    handleEdges();
    // One fixed edge is enough for an axis, since the other follows from the size, but both axes
    // need one.
    const bool fixed = (m_x.lowFixed || m_x.highFixed) && (m_y.lowFixed || m_y.highFixed);
    return m_waiting || !fixed ? std::nullopt : std::optional(box());
}

std::optional<Rect> AnchorSolver::boxOf(const std::string& reference, std::string_view step,
                                        Extent extent) {
    if (m_waiting || reference.empty()) return std::nullopt;
    const TouchNode* other = m_node.getAnchorNode(reference);
    // An unknown name only skips this step, without waiting, so the other anchors still count.
    if (!other) {
        logLine("TouchNode::handle", step, ",invalid anchor", step, "=", reference);
        return std::nullopt;
    }
    const auto size = other->isAnchored() ? other->getAnchorSize() : std::nullopt;
    if (!size) {
        m_waiting = true;
        return std::nullopt;
    }
    // Boxes are in the parent's coordinates, so the parent itself starts at the origin.
    if (other == m_node.parent()) return Rect{{}, *size};
    const Size measured = extent == Extent::Content ? other->contentSize() : *size;
    const Point pivot = measured.at(other->anchorPoint().x, other->anchorPoint().y);
    return Rect{other->layoutCenter() - pivot, *size};
}

std::optional<float> AnchorSolver::edgeOf(const AnchorRules::Edge& edge, std::string_view step) {
    const auto other = boxOf(edge.reference, step);
    if (!other) return std::nullopt;
    switch (edge.type) {
        case LEFT: return other->left();
        case TOP: return other->top();
        case RIGHT: return other->right();
        case BOTTOM: return other->bottom();
    }
    return std::nullopt;
}

void AnchorSolver::handleCenterIn() {
    if (const auto other = boxOf(m_node.centerIn, "CenterIn", Extent::Anchored)) {
        centerOn(other->center());
    }
}

void AnchorSolver::handleFill() {
    if (const auto other = boxOf(m_node.fill, "Fill", Extent::Anchored)) {
        m_x = {other->left() + m_node.leftMargin, other->right() - m_node.rightMargin};
        m_y = {other->bottom() + m_node.bottomMargin, other->top() - m_node.topMargin};
    }
}

void AnchorSolver::handleRatios() {
    const auto spanAround = [](float center, float length, float lowMargin, float highMargin) {
        // Both ends count as fixed, so a later edge moves only its own side. With width 100
        // centred at 200 the span is 150 to 250, and a left edge at 20 makes it 20 to 250.
        return Span{center - length / 2 + lowMargin, center + length / 2 - highMargin, true, true};
    };
    if (const auto other = boxOf(m_node.anchorHorizontal.reference, "Horizontal")) {
        const float x = other->left() + m_node.anchorHorizontal.ratio * other->size.width;
        m_x = spanAround(x + m_node.horizontalOffset, m_size.width, m_node.leftMargin,
                         m_node.rightMargin);
    }
    if (const auto other = boxOf(m_node.anchorVertical.reference, "Vertical")) {
        // Ratios count from the top but y from the bottom. Ratio 0.25 of a height of 400 gives
        // 300, and an offset of 20 lowers that to 280.
        const float y = other->bottom() + (1 - m_node.anchorVertical.ratio) * other->size.height;
        m_y = spanAround(y - m_node.verticalOffset, m_size.height, m_node.bottomMargin,
                         m_node.topMargin);
    }
}

void AnchorSolver::handleEdges() {
    if (const auto x = edgeOf(m_node.anchorLeft, "Left")) {
        m_x.fixLow(*x + m_node.leftMargin, m_size.width);
    }
    if (const auto x = edgeOf(m_node.anchorRight, "Right")) {
        m_x.fixHigh(*x - m_node.rightMargin, m_size.width);
    }
    if (const auto y = edgeOf(m_node.anchorTop, "Top")) {
        m_y.fixHigh(*y - m_node.topMargin, m_size.height);
    }
    if (const auto y = edgeOf(m_node.anchorBottom, "Bottom")) {
        m_y.fixLow(*y + m_node.bottomMargin, m_size.height);
    }
}

void AnchorSolver::centerOn(Point center) {
    const Rect around = Rect::around(center, m_size);
    m_x = {around.left(), around.right()};
    m_y = {around.bottom(), around.top()};
}

Rect AnchorSolver::box() const {
    return {m_x.low, m_y.low, m_x.high - m_x.low, m_y.high - m_y.low};
}

}  // namespace uilib
