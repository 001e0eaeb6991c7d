// Text in a TrueType font, white until it is tinted. An unknown font name gives the default font.
#pragma once

#include "engine/text/Label.h"

namespace engine {

class TrueTypeLabel : public Label {
public:
    /// With a box, the text wraps to its width and the label has its size; a side of 0 is as long
    /// as the text needs.
    TrueTypeLabel(const std::string& text, const std::string& fontName, float fontSize,
                  Size box = {}, TextAlign alignment = TextAlign::Center,
                  VerticalAlign vertical = VerticalAlign::Top);

    void setFont(const std::string& fontName, float fontSize);
    void setBox(Size box);
};

}  // namespace engine
