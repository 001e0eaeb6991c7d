// Scaling and centring a plain node in a box, as wrappers, buttons and skins all do.
#pragma once

#include "engine/scene/Node.h"

namespace uilib {

/// The scale that makes `natural` as long as `target`; 1 when there is nothing to scale.
inline float stretchFactor(float target, float natural) {
    return natural == 0 ? 1 : target / natural;
}

inline void stretch(engine::Node& node, engine::Size natural, engine::Size target) {
    node.setScale(stretchFactor(target.width, natural.width),
                  stretchFactor(target.height, natural.height));
}

/// Stretches the node to the target and returns it. A target of 0 x 0 leaves the node alone and
/// gives its own size.
inline engine::Size fitTo(engine::Node& node, engine::Size target) {
    if (target == engine::Size{}) return node.contentSize();
    stretch(node, node.contentSize(), target);
    return target;
}

/// Puts the node's point at these fractions on the same point of the box.
inline void pin(engine::Node& node, engine::Point fractions, engine::Size box) {
    node.setAnchorPoint(fractions);
    node.setPosition(box.at(fractions.x, fractions.y));
}

}  // namespace uilib
