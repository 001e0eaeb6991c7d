// Whether a board stands over a screen: then the screen's own corner buttons give way, rather than
// show half cut off at the board's frame or ringed round the mermaid's head. They come back as the
// board has gone: a notice that holds a while and goes by itself is closing all the time it shows.
// A door passing over the screen hides it whole, so it does not count.
#pragma once

#include <algorithm>

#include "ui/BasWidget.h"

inline bool showsBoard(const uilib::BasWidget& layer) {
    return std::ranges::any_of(layer.uiChildren(), [](const uilib::TouchNode* child) {
        return child->standsOverTheScreen() && child->isVisible();
    });
}
