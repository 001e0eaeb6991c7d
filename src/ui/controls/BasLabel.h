// A text on a picture of the current theme, or with an empty key on nothing.
#pragma once

#include <string>

#include "ui/BasWidget.h"
#include "ui/controls/BitmapCaption.h"
#include "ui/skins/ButtonSkins.h"

namespace uilib {

class BasLabel : public BasWidget {
public:
    void setLabelInfo(const std::string& text, const std::string& themeKey, engine::Size size,
                      const SkinFont& style = {});
    void setLabelInfo(const BitmapCaption& caption, const std::string& themeKey, engine::Size size);
    /// For a TrueType text.
    void setLabelText(const std::string& text);
    const std::string& getText() const { return m_text; }

private:
    std::string m_text;
    engine::Weak<ButtonTextImageSkin> m_textSkin;
};

}  // namespace uilib
