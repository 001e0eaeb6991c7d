// A text in a bitmap font on a skinned widget.
#pragma once

#include <string>

#include "engine/text/BitmapLabel.h"
#include "ui/BasFrame.h"
#include "ui/skins/BasSkin.h"

namespace uilib {

struct BitmapCaption {
    std::string text;
    std::string fontFile;
    engine::Color color;

    /// Null without a text or a font.
    engine::Label* addTo(BasFrame& frame) const {
        if (text.empty() || fontFile.empty()) return nullptr;
        auto* label = frame.addChild(engine::make<engine::BitmapLabel>(text, fontFile), 1);
        label->setColor(color);
        return label;
    }

    /// In the middle of the frame's skin, which may first be sized to the text.
    void addCentered(BasFrame& frame, bool sizeSkin) const {
        engine::Label* label = addTo(frame);
        if (!label) return;
        if (sizeSkin) frame.setPreferedSize(label->contentSize());
        label->setPosition(frame.getPreferedSize().center());
    }
};

}  // namespace uilib
