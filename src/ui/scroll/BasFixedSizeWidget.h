// The items of a list: widgets that know their size before any layout. An item takes no touches
// itself, but buttons may be added to it like to any widget.
#pragma once

#include "ui/BasWidget.h"
#include "ui/layout/Stretch.h"

namespace uilib {

/// Where an item sits across its list. The sides are those of `AnchorType`.
enum class ItemAlignment { Left, Top, Right, Bottom, Center };

class BasFixedSizeWidget : public BasWidget {
public:
    virtual engine::Size getFixedSize() const = 0;

    ItemAlignment alignment = ItemAlignment::Center;
};

/// An item around any engine node.
class FSizeNodeDelegate : public BasFixedSizeWidget {
public:
    /// The node is stretched to the size; 0 x 0 leaves it as it is.
    explicit FSizeNodeDelegate(engine::Node* node, engine::Size size = {})
        : m_node(node), m_fixedSize(fitTo(*node, size)) {
        pin(*addChild(node), engine::anchor::kCenter, m_fixedSize);
        setExplicitSize(m_fixedSize);
        setFixedSize(m_fixedSize);
    }

    engine::Size getFixedSize() const override { return m_fixedSize; }
    engine::Node* node() const { return m_node; }

private:
    engine::Node* m_node = nullptr;
    engine::Size m_fixedSize;
};

}  // namespace uilib
