// A button drawn by the current theme's skins, with a text. It swaps to its pressed skin if it has
// one, and grows like any button otherwise.
#pragma once

#include <string>

#include "ui/controls/BitmapCaption.h"
#include "ui/skins/ButtonSkins.h"
#include "ui/widgets/PushButton.h"

namespace uilib {

class BasButton : public PushButton {
public:
    void setButtonInfo(const std::string& text, const std::string& themeKey, engine::Size size,
                       const std::string& pressedKey = {}, const SkinFont& style = {});
    void setButtonInfo(const BitmapCaption& caption, const std::string& themeKey,
                       engine::Size size);
    void setButtonInfoWithBorder(const BitmapCaption& caption, const std::string& themeKey,
                                 engine::Size size);

    const std::string& getText() const { return m_text; }
    /// The key of the normal skin.
    const std::string& getTheme() const { return m_themeKey; }

private:
    void setLook(const std::string& text, const std::string& themeKey, BasSkin* skin);
    void showPressed(bool pressed) override;

    std::string m_text;
    std::string m_themeKey;
    engine::Ref<BasSkin> m_normalSkin;
    engine::Ref<BasSkin> m_pressedSkin;
};

}  // namespace uilib
