/*
 * Keeps a text and its style until layout has given the window a width, then makes a label from
 * them and sets it as the content.
 */
#include "ui/scroll/TextScrollArea.h"

#include "engine/text/TrueTypeLabel.h"

using namespace engine;

namespace uilib {

void TextScrollArea::setTextInfo(const std::string& text, const SkinFont& style) {
    m_text = text;
    m_style = style;
}

void TextScrollArea::childLayoutCompleted() {
    // Later layouts find the first label in place and stop here.
    if (m_text.empty() || getContainer()) return;
    auto* label =
        make<TrueTypeLabel>(m_text, m_style.fontName, static_cast<float>(m_style.fontSize),
                            Size{scrollNode().anchoredSize().width, 0}, TextAlign::Left);
    label->setColor(m_style.color);
    setContainer(label, label->contentSize(), true);
}

}  // namespace uilib
