// An unseen node that takes the size it is laid out at without being scaled: a spacer or a holder.
#pragma once

#include "ui/TouchNode.h"

namespace uilib {

class NullFrame : public TouchNode {
public:
    using TouchNode::TouchNode;

    engine::Size getPreferedSize() const override {
        return adjustSize(TouchNode::getPreferedSize());
    }
    void setAnchoredSize(engine::Size size) override {
        setContentSize(size);
        BasAnchor::setAnchoredSize(size);
    }
};

}  // namespace uilib
