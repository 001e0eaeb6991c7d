#include "engine/widgets/TextField.h"

#include "engine/base/Strings.h"

namespace engine {

TextField::TextField(const std::string& placeholder, const std::string& fontName, float fontSize)
    : m_label(addChild(make<TrueTypeLabel>("", fontName, fontSize))), m_placeholder(placeholder) {
    setAnchorPoint(anchor::kCenter);
    m_label->setAnchorPoint(anchor::kBottomLeft);
    refresh();
}

void TextField::refresh() {
    m_label->setText(m_text.empty() ? m_placeholder : m_text);
    m_label->setColor(m_text.empty() ? m_placeholderColor : m_textColor);
    setContentSize(m_label->contentSize());
}

void TextField::setText(const std::string& text) {
    m_text = text;
    refresh();
}

void TextField::setPlaceholder(const std::string& placeholder) {
    m_placeholder = placeholder;
    refresh();
}

void TextField::setTextColor(Color color) {
    m_textColor = color;
    refresh();
}

void TextField::setPlaceholderColor(Color color) {
    m_placeholderColor = color;
    refresh();
}

void TextField::beginEditing() {
    textInput().attach(*this);
}

void TextField::endEditing() {
    textInput().detach(*this);
}

bool TextField::isEditing() const {
    return textInput().isAttached(*this);
}

void TextField::onTextTyped(const std::string& text) {
    std::u32string typed = decodeUtf8(text);
    std::erase_if(typed, [](char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); });
    setText(m_text + encodeUtf8(typed));
}

void TextField::onBackspace() {
    std::u32string characters = decodeUtf8(m_text);
    if (!characters.empty()) characters.pop_back();
    setText(encodeUtf8(characters));
}

void TextField::onReturn() {
    endEditing();
}

void TextField::onExit() {
    endEditing();
}

}  // namespace engine
