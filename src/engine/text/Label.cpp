/*
 * Holds a label's text and alignment; changing either makes the subclass lay itself out again.
 */
#include "engine/text/Label.h"

#include "engine/base/Strings.h"

namespace engine {

// Does not lay out: `layOut` is still pure here, so a subclass's own constructor has to see to it.
Label::Label(std::string text, TextAlign alignment)
    : m_text(std::move(text)), m_alignment(alignment) {
    setAnchorPoint(anchor::kCenter);
}

void Label::setText(const std::string& text) {
    if (text == m_text) return;
    m_text = text;
    layOut();
}

void Label::setAlignment(TextAlign alignment) {
    m_alignment = alignment;
    layOut();
}

std::vector<std::u32string> Label::paragraphs() const {
    std::vector<std::u32string> lines;
    if (m_text.empty()) return lines;
    for (const std::string_view line : split(m_text, '\n')) lines.push_back(decodeUtf8(line));
    return lines;
}

// With 10 to spare, Center starts at 5 and Right at 10.
float Label::indent(float spareWidth) const {
    if (m_alignment == TextAlign::Left) return 0;
    return m_alignment == TextAlign::Center ? spareWidth / 2 : spareWidth;
}

}  // namespace engine
