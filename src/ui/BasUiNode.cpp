#include "ui/BasUiNode.h"

#include "engine/scene/Director.h"

using namespace engine;

namespace {

/// A layout resets the scale of a widget with an explicit size; the root puts its own back.
class RootWidget : public uilib::BasWidget {
public:
    explicit RootWidget(float scale) : m_viewScale(scale) {}

    void layout(bool force) override {
        BasWidget::layout(force);
        setScale(m_viewScale);
    }

private:
    float m_viewScale;
};

}  // namespace

float BasUiNode::designWidth() {
    return kDesignHeight * viewSize().width / viewSize().height;
}

BasUiNode::BasUiNode() : m_scale(viewSize().height / kDesignHeight) {
    const Size size{designWidth(), kDesignHeight};
    m_root = addChild(make<RootWidget>(m_scale), kRootZ);
    m_root->setExplicitSize(size);
    m_root->setContentSize(size);
    m_root->setAnchorPoint(anchor::kBottomLeft);
}
