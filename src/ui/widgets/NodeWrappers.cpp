/*
 * Fits wrapper widgets to the nodes they hold, or nodes to their widgets. The delegate and pair
 * widgets settle their size in the constructor; the fill widget waits for layoutCompleted, adopts
 * its node there once and refits it on every layout through the virtual fit.
 */
#include "ui/widgets/NodeWrappers.h"

#include <algorithm>

#include "ui/layout/Stretch.h"

using namespace engine;

namespace uilib {
namespace {

Size scaledSize(const Node& node) {
    return {node.contentSize().width * node.scaleX(), node.contentSize().height * node.scaleY()};
}

}  // namespace

BasNodeDelegateWidget::BasNodeDelegateWidget(Node* node, float scale)
    : m_node(node), m_nodeSize(holdCentred(node, scale)) {}

BasNodeDelegateWidget::BasNodeDelegateWidget(Node* node, Size size)
    : m_node(node), m_nodeSize(holdCentred(node, size)) {}

NodePairWidget::NodePairWidget(Axis axis, Node* first, Node* second, float gap)
    : m_first(first), m_second(second) {
    const Size a = scaledSize(*first);
    const Size b = scaledSize(*second);
    // Nodes of 30 x 20 and 50 x 40 with a gap of 5 make a row of 85 x 40; pinning them to opposite
    // ends leaves the gap between.
    const Size size =
        axis.size(axis.along(a) + gap + axis.along(b), std::max(axis.across(a), axis.across(b)));
    setNaturalSize(size);
    pin(*addChild(first), axis.isVertical() ? anchor::kTop : anchor::kLeft, size);
    pin(*addChild(second), axis.isVertical() ? anchor::kBottom : anchor::kRight, size);
}

BasNodeFillWidget::BasNodeFillWidget(Node* node, Size naturalSize)
    : m_waitingNode(node),
      m_node(node),
      m_naturalSize(naturalSize == Size{} ? node->contentSize() : naturalSize) {}

void BasNodeFillWidget::layoutCompleted() {
    BasWidget::layoutCompleted();
    if (m_waitingNode) pin(*addChild(m_waitingNode.get()), anchor::kCenter, anchoredSize());
    // Cleared only after addChild, so the node is held until it has a parent, and later layouts do
    // not add it again.
    m_waitingNode = nullptr;
    fit(m_naturalSize);
}

void BasNodeFillWidget::fit(Size naturalSize) {
    stretch(*m_node, naturalSize, anchoredSize());
}

void BasNodeLimitWidget::fit(Size naturalSize) {
    const auto [width, height] = anchoredSize();
    // Each axis is judged alone: 100 x 50 in 80 x 60 gets a scaleX of 0.8, and its scaleY is not
    // touched.
    if (width < naturalSize.width) node()->setScaleX(stretchFactor(width, naturalSize.width));
    if (height < naturalSize.height) node()->setScaleY(stretchFactor(height, naturalSize.height));
}

}  // namespace uilib
