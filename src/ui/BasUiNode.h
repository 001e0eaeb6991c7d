// A layer that hosts a tree of widgets. Its root is 550 units high and as wide as the view's shape
// asks, and is scaled to fill the view.
#pragma once

#include "engine/scene/Layer.h"
#include "ui/BasWidget.h"

class BasUiNode : public engine::Layer {
public:
    static constexpr float kDesignHeight = 550;
    static constexpr int kRootZ = 400;

    BasUiNode();

    /// The root's width in design units, as the view's shape makes it.
    static float designWidth();

    uilib::BasWidget* rootWidget() const { return m_root; }
    /// Lays the whole tree out, once it is built.
    virtual void layBasUi() { m_root->layout(true); }
    /// The root's size in design units.
    engine::Size basUiSize() const { return m_root->anchoredSize(); }
    /// View pixels to a design unit.
    float basUiScale() const { return m_scale; }

private:
    uilib::BasWidget* m_root;
    float m_scale;
};
