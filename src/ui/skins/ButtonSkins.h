// The skins of one stretched picture, without and with a text on it.
#pragma once

#include <string>

#include "engine/text/Label.h"
#include "ui/skins/BasSkin.h"

namespace uilib {

/// TrueType.
struct SkinFont {
    std::string fontName = "times";
    int fontSize = 16;
    engine::Color color = engine::color::kBlack;
};

class ButtonImageSkin : public BasSkin {
public:
    static ButtonImageSkin* create(engine::Size size, const UiThemeDef* theme,
                                   const std::string& key);

    engine::Size getPreferedSize() const override;
    std::vector<BasAreaSkin*> getShowSprite() const override;

protected:
    bool init(const UiThemeDef& theme, const std::string& key) override;
    void reLayout() override;
    /// For the log.
    virtual const char* className() const { return "ButtonImageSkin"; }

private:
    BasAreaSkin* m_picture = nullptr;
};

class ButtonTextImageSkin : public ButtonImageSkin {
public:
    static ButtonTextImageSkin* create(const std::string& text, engine::Size size,
                                       const UiThemeDef* theme, const std::string& key,
                                       const SkinFont& style = {});

    /// Makes a new label, wrapped to the frame size; none for an empty text.
    void setText(const std::string& text, const SkinFont& style);
    /// Changes the label's text, if there is a label.
    void updateText(const std::string& text);
    engine::Label* label() const { return m_label; }

    void setFrameSize(engine::Size size) override;
    engine::Size getPreferedSize() const override;
    void setEnabled(bool enabled) override;

private:
    void reLayout() override;
    const char* className() const override { return "ButtonTextImageSkin"; }

    engine::Label* m_label = nullptr;
    engine::Color m_fontColor;
};

}  // namespace uilib
