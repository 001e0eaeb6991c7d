#include "ui/controls/BasLabel.h"

using namespace engine;

namespace uilib {

void BasLabel::setLabelInfo(const std::string& text, const std::string& themeKey, Size size,
                            const SkinFont& style) {
    m_text = text;
    m_textSkin = ButtonTextImageSkin::create(text, size, currentTheme(), themeKey, style);
    setSkin(m_textSkin);
}

void BasLabel::setLabelInfo(const BitmapCaption& caption, const std::string& themeKey, Size size) {
    setLabelInfo("", themeKey, size);
    m_text = caption.text;
    caption.addCentered(*this, size == Size{});
}

void BasLabel::setLabelText(const std::string& text) {
    if (!m_textSkin || !m_textSkin->label()) return;
    m_text = text;
    m_textSkin->updateText(text);
}

}  // namespace uilib
