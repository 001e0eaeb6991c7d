#include "engine/widgets/EditBox.h"

#include <algorithm>

#include "engine/base/Strings.h"
#include "engine/drawing/ClippingNode.h"

namespace engine {
namespace {

constexpr float kFontHeight = 2.0f / 3;
constexpr float kPadding = 5;

}  // namespace

EditBox::EditBox(Size size) : m_field(make<TextField>("", "", size.height * kFontHeight)) {
    setContentSize(size);
    setAnchorPoint(anchor::kCenter);
    addChild(make<ClippingNode>(Rect{{}, size}))->addChild(m_field);
    m_field->setAnchorPoint(anchor::kLeft);
    refresh();
}

void EditBox::setSettings(const Settings& settings) {
    m_settings = settings;
    if (!settings.enabled) textInput().detach(*this);
    refresh();
}

std::string EditBox::text() const {
    return encodeUtf8(m_characters);
}

void EditBox::setText(const std::string& text) {
    m_characters = decodeUtf8(text);
    refresh();
}

void EditBox::onTouchEnded(const Touch& touch) {
    if (m_settings.enabled && isVisible() && worldBox().contains(touch.location)) {
        textInput().attach(*this);
    }
}

bool EditBox::accepts(char32_t character) const {
    if (m_settings.maxLength > 0 && std::ssize(m_characters) >= m_settings.maxLength) return false;
    if (m_settings.inputMode == InputMode::SingleLine) return character >= ' ' && character != 0x7F;
    const bool isPoint = m_settings.inputMode == InputMode::Decimal && character == '.';
    if (isPoint) return m_characters.find('.') == m_characters.npos;
    return character >= '0' && character <= '9';
}

void EditBox::onTextTyped(const std::string& text) {
    for (const char32_t character : decodeUtf8(text)) {
        if (accepts(character)) m_characters += character;
    }
    refresh();
}

void EditBox::onBackspace() {
    if (!m_characters.empty()) m_characters.pop_back();
    refresh();
}

void EditBox::onReturn() {
    textInput().detach(*this);
    m_returnListener();
}

void EditBox::onExit() {
    textInput().detach(*this);
}

void EditBox::refresh() {
    const bool masked = m_settings.inputFlag == InputFlag::Password;
    m_field->setPlaceholder(m_settings.placeholder);
    m_field->setTextColor(m_settings.textColor);
    m_field->setPlaceholderColor(m_settings.placeholderColor);
    m_field->setText(masked ? std::string(m_characters.size(), '*') : text());
    // A text that is too long shows its end, where the typing happens.
    const float spare = contentSize().width - kPadding - m_field->contentSize().width;
    m_field->setPosition({std::min(kPadding, spare), contentSize().height / 2});
}

}  // namespace engine
