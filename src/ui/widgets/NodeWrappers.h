// Wrappers put plain engine nodes (sprites, labels, particles) into the widget tree, so that they
// can be anchored, moved in and touched like any widget.
#pragma once

#include "ui/BasWidget.h"
#include "ui/layout/Axis.h"

namespace uilib {

/// One node, centred in a widget of its size.
class BasNodeDelegateWidget : public BasWidget {
public:
    BasNodeDelegateWidget(engine::Node* node, float scale);
    /// The node is stretched to the size; 0 x 0 leaves it as it is.
    explicit BasNodeDelegateWidget(engine::Node* node, engine::Size size = {});

    engine::Node* node() const { return m_node; }
    engine::Size nodeSize() const { return m_nodeSize; }

private:
    engine::Node* m_node = nullptr;
    engine::Size m_nodeSize;
};

/// Two nodes in a line, each at the scale it has, with a gap between them.
class NodePairWidget : public BasWidget {
public:
    NodePairWidget(Axis axis, engine::Node* first, engine::Node* second, float gap);

    engine::Node* first() const { return m_first; }
    engine::Node* second() const { return m_second; }

private:
    engine::Node* m_first = nullptr;
    engine::Node* m_second = nullptr;
};

class BasNodeDelegateWidgetH2 : public NodePairWidget {
public:
    BasNodeDelegateWidgetH2(engine::Node* left, engine::Node* right, float gap)
        : NodePairWidget(kRow, left, right, gap) {}
};

class BasNodeDelegateWidgetV2 : public NodePairWidget {
public:
    BasNodeDelegateWidgetV2(engine::Node* top, engine::Node* bottom, float gap)
        : NodePairWidget(kColumn, top, bottom, gap) {}
};

/// A node stretched to whatever size the widget is laid out at. It shows from the first layout on.
class BasNodeFillWidget : public BasWidget {
public:
    /// A natural size of 0 x 0 is the node's own.
    explicit BasNodeFillWidget(engine::Node* node, engine::Size naturalSize = {});

    engine::Node* node() const { return m_node; }

protected:
    void layoutCompleted() override;
    virtual void fit(engine::Size naturalSize);

private:
    /// Keeps the node until the first layout adopts it.
    engine::Ref<engine::Node> m_waitingNode;
    engine::Node* m_node = nullptr;
    engine::Size m_naturalSize;
};

/// The same, but the node is only ever shrunk.
class BasNodeLimitWidget : public BasNodeFillWidget {
public:
    using BasNodeFillWidget::BasNodeFillWidget;

private:
    void fit(engine::Size naturalSize) override;
};

}  // namespace uilib
