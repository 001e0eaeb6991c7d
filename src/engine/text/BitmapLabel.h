// Text in a bitmap font. It breaks lines only where the text does, aligned left at first; its tint
// and opacity reach its glyphs.
#pragma once

#include "engine/text/Label.h"

namespace engine {

class BitmapLabel : public Label {
public:
    BitmapLabel(const std::string& text, const std::string& fontPath);
};

}  // namespace engine
