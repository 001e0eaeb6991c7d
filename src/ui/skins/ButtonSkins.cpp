/*
 * Draws a button as one theme picture stretched over the frame, optionally with a label centred on
 * it. The text skin extends the picture skin: its layout, size and enabling overrides call the
 * base version first and then treat the label, which is null when there is no text. In create the
 * label is made before the picture, because the theme is set last.
 */
#include "ui/skins/ButtonSkins.h"

#include <algorithm>

#include "core/UiThemeDef.h"
#include "engine/base/Log.h"
#include "engine/text/TrueTypeLabel.h"
#include "ui/layout/Stretch.h"
#include "ui/skins/BasAreaSkin.h"

using namespace engine;

namespace uilib {
namespace {

constexpr Color kDisabledText{166, 166, 166};
/// The room a skin asks for around its text.
constexpr float kTextRoom = 1.1f;

}  // namespace

ButtonImageSkin* ButtonImageSkin::create(Size size, const UiThemeDef* theme,
                                         const std::string& key) {
    auto* skin = make<ButtonImageSkin>();
    skin->setUiTheme(theme, key);
    skin->setFrameSize(size);
    return skin;
}

bool ButtonImageSkin::init(const UiThemeDef& theme, const std::string& key) {
    if (const auto frameName = theme.getImageName(key)) {
        m_picture = addPiece(*frameName, Filter::Smooth);
        return true;
    }
    logLine(className(), "::init,can not get indicated img,name=", key);
    return false;
}

void ButtonImageSkin::reLayout() {
    m_picture->setAnchorPoint(anchor::kBottomLeft);
    m_picture->setSize(frameSize());
}

Size ButtonImageSkin::getPreferedSize() const {
    if (hasFrameSize()) return frameSize();
    return m_picture ? m_picture->contentSize() : Size{};
}

std::vector<BasAreaSkin*> ButtonImageSkin::getShowSprite() const {
    if (!m_picture) return {};
    return {m_picture};
}

ButtonTextImageSkin* ButtonTextImageSkin::create(const std::string& text, Size size,
                                                 const UiThemeDef* theme, const std::string& key,
                                                 const SkinFont& style) {
    // The order counts: setText wraps the label to frameSize() and pins it there, so the frame
    // size must be known first.
    auto* skin = make<ButtonTextImageSkin>();
    skin->setFrameSize(size);
    skin->setText(text, style);
    skin->setUiTheme(theme, key);
    return skin;
}

void ButtonTextImageSkin::setText(const std::string& text, const SkinFont& style) {
    // The exchange clears m_label before the early return, so an empty text leaves null and not a
    // pointer to the removed label.
    removeChild(std::exchange(m_label, nullptr));
    if (text.empty()) return;
    m_fontColor = style.color;
    m_label = make<TrueTypeLabel>(text, style.fontName, static_cast<float>(style.fontSize),
                                  frameSize(), TextAlign::Center, VerticalAlign::Center);
    addChild(m_label, 1)->setColor(m_fontColor);
    pin(*m_label, anchor::kCenter, hasFrameSize() ? frameSize() : m_label->contentSize());
}

void ButtonTextImageSkin::updateText(const std::string& text) {
    if (m_label) m_label->setText(text);
}

void ButtonTextImageSkin::setFrameSize(Size size) {
    ButtonImageSkin::setFrameSize(size);
    // Before init reLayout cannot be used, as it needs m_picture, so the label is fitted here
    // instead.
    if (isInited() || !m_label) return;
    pin(*m_label, anchor::kCenter, size);
    stretch(*m_label, m_label->contentSize(), size);
}

void ButtonTextImageSkin::reLayout() {
    ButtonImageSkin::reLayout();
    if (!m_label) return;
    pin(*m_label, anchor::kCenter, frameSize());
    const Size text = m_label->contentSize();
    const bool overflows = text.width > frameSize().width && text.height > frameSize().height;
    // Stretching the text to its own size puts its scale back to 1, which undoes an earlier
    // stretch such as the one in setFrameSize.
    stretch(*m_label, text, overflows ? frameSize() : text);
}

Size ButtonTextImageSkin::getPreferedSize() const {
    const Size size = ButtonImageSkin::getPreferedSize();
    if (hasFrameSize() || !m_label) return size;
    // A label of 100 x 20 asks for 110 x 22; over a picture of 80 x 30 the result is 110 x 30.
    const Size room = m_label->contentSize() * kTextRoom;
    return {std::max(size.width, room.width), std::max(size.height, room.height)};
}

void ButtonTextImageSkin::setEnabled(bool enabled) {
    ButtonImageSkin::setEnabled(enabled);
    if (m_label) m_label->setColor(enabled ? m_fontColor : kDisabledText);
}

}  // namespace uilib
