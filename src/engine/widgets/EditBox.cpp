/*
 * Holds a text field clipped to a box of fixed size, decides which typed characters it takes and
 * keeps its end in view. A typed character reaches accepts() through the field's filter, and the
 * field's change listener then runs refresh(). Code that sets the text or the settings calls
 * refresh() itself, because the field tells that listener of typing and backspace only.
 */
#include "engine/widgets/EditBox.h"

#include <algorithm>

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
    m_field->setFilter([this](const std::u32string& text, char32_t c) { return accepts(text, c); });
    m_field->setChangeListener({this, &EditBox::refresh});
    refresh();
}

void EditBox::setSettings(const Settings& settings) {
    m_settings = settings;
    if (!settings.enabled) m_field->endEditing();
    refresh();
}

void EditBox::setText(const std::string& text) {
    m_field->setText(text);
    refresh();
}

void EditBox::onTouchEnded(const Touch& touch) {
    if (m_settings.enabled && isVisible() && worldBox().contains(touch.location)) {
        m_field->beginEditing();
    }
}

bool EditBox::accepts(const std::u32string& text, char32_t character) const {
    // The text is what stands before the new character, so with a limit of 3 a third is taken and
    // a fourth refused.
    if (m_settings.maxLength > 0 && std::ssize(text) >= m_settings.maxLength) return false;
    if (m_settings.inputMode == InputMode::SingleLine) return TextField::isPrintable(character);
    const bool isPoint = m_settings.inputMode == InputMode::Decimal && character == '.';
    if (isPoint) return text.find('.') == text.npos;
    return character >= '0' && character <= '9';
}

void EditBox::refresh() {
    m_field->setPlaceholder(m_settings.placeholder);
    m_field->setTextColor(m_settings.textColor);
    m_field->setPlaceholderColor(m_settings.placeholderColor);
    m_field->setMasked(m_settings.inputFlag == InputFlag::Password);
    // A text that is too long shows its end, where the typing happens.
    const float spare = contentSize().width - kPadding - m_field->contentSize().width;
    // In a box 200 wide, a field of 150 leaves 45 spare and starts at 5; one of 240 leaves -45 and
    // starts there, so that it ends at 195.
    m_field->setPosition({std::min(kPadding, spare), contentSize().height / 2});
}

}  // namespace engine
