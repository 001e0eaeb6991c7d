#include "ui/controls/BasButton.h"

#include "ui/skins/BorderImageSkin.h"

using namespace engine;

namespace uilib {

void BasButton::setButtonInfo(const std::string& text, const std::string& themeKey, Size size,
                              const std::string& pressedKey, const SkinFont& style) {
    const auto skinFor = [&](const std::string& key) {
        return ButtonTextImageSkin::create(text, size, currentTheme(), key, style);
    };
    setLook(text, themeKey, skinFor(themeKey));
    if (!pressedKey.empty()) m_pressedSkin = skinFor(pressedKey);
}

void BasButton::setButtonInfo(const BitmapCaption& caption, const std::string& themeKey,
                              Size size) {
    setLook(caption.text, themeKey,
            ButtonTextImageSkin::create("", size, currentTheme(), themeKey));
    caption.addCentered(*this, getSkinSize() == Size{});
}

void BasButton::setButtonInfoWithBorder(const BitmapCaption& caption, const std::string& themeKey,
                                        Size size) {
    setLook(caption.text, themeKey, BorderImageSkin::create(size, themeKey));
    caption.addCentered(*this, getSkinSize() == Size{});
}

void BasButton::setLook(const std::string& text, const std::string& themeKey, BasSkin* skin) {
    m_text = text;
    m_themeKey = themeKey;
    m_normalSkin = skin;
    setSkin(skin);
}

void BasButton::showPressed(bool pressed) {
    if (!m_pressedSkin) return PushButton::showPressed(pressed);
    replaceSkin(pressed ? m_pressedSkin : m_normalSkin);
}

}  // namespace uilib
