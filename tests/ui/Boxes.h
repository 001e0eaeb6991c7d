// Plain boxes to lay out, and a matcher for where they end up.
#pragma once

#include <gmock/gmock.h>

#include "engine/base/Strings.h"
#include "support/UiTest.h"
#include "ui/Widgets.h"

inline engine::Node* blank(engine::Size size) {
    auto* node = engine::make<engine::Node>();
    node->setContentSize(size);
    return node;
}

inline uilib::BasWidget* box(engine::Size size = {100, 50}) {
    return uilib::wrap(blank(size));
}

/// The node's box in the world.
MATCHER_P4(Covers, x, y, width, height,
           engine::concat("covers ", x, " ", y, " ", width, " ", height)) {
    const auto [origin, size] = arg->worldBox();
    *result_listener << engine::concat("covers ", origin.x, " ", origin.y, " ", size.width, " ",
                                       size.height);
    return engine::distance(origin, {x, y}) < 0.01f &&
           engine::distance(size.at(1, 1), {width, height}) < 0.01f;
}
