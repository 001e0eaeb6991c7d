/*
 * Keeps a line of text whole in m_text and rebuilds from it what the label, the caret and the
 * field's size show. The setters defined here store a value and call refresh(), which does that
 * rebuilding in one place. Typed characters pass the font and the filter into edit(), which sets
 * the text, restarts the caret's blink and calls the change listener. beginEditing() and
 * endEditing() attach the field to the shared text input and detach it, and the caret follows.
 */
#include "engine/widgets/TextField.h"

#include "engine/action/Actions.h"
#include "engine/base/Strings.h"

namespace engine {

namespace {

/// The caret is a bar as tall as most of a line. It blinks, lit for the most part, so that a
/// glance at the field finds it.
constexpr float kCaretWidth = 2;
/// Between the caret and the letters beside it.
constexpr float kCaretGap = 1;
constexpr float kCaretHeight = 0.8f;
constexpr float kLitSeconds = 0.75f;
constexpr float kDarkSeconds = 0.25f;

}  // namespace

bool TextField::isPrintable(char32_t c) {
    return c >= 0x20 && (c < 0x7F || c >= 0xA0) && !isInvisibleMark(c);
}

bool TextField::isInvisibleMark(char32_t c) {
    // The zero-width space, joiners and direction marks; the embeddings and overrides; the word
    // joiner; the isolates.
    return (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) || c == 0x2060 ||
           (c >= 0x2066 && c <= 0x2069);
}

TextField::TextField(const std::string& placeholder, const std::string& fontName, float fontSize)
    : m_label(addChild(make<TrueTypeLabel>("", fontName, fontSize))),
      m_caret(addChild(make<Node>())),
      m_caretBar(m_caret->addChild(
          make<ColorLayer>(color::kWhite, kOpaque, Size{kCaretWidth, fontSize * kCaretHeight}))),
      m_placeholder(placeholder),
      m_lettering{fontName, fontSize},
      m_filter([](const std::u32string&, char32_t c) { return isPrintable(c); }) {
    setAnchorPoint(anchor::kCenter);
    m_label->setAnchorPoint(anchor::kBottomLeft);
    m_caret->setVisible(false);
    refresh();
}

void TextField::refresh() {
    // Counts decoded characters, not bytes: é is two bytes in UTF-8 but shows one star.
    const std::string shown = m_masked ? std::string(decodeUtf8(m_text).size(), '*') : m_text;
    m_label->setText(m_text.empty() ? m_placeholder : shown);
    if (!m_text.empty()) keepEndInWidth();
    m_label->setColor(m_text.empty() ? m_placeholderColor : m_textColor);
    // A placeholder rim of width 0 still counts as given, so value_or does not fall back to the
    // text's rim.
    const Rim rim = m_text.empty() ? m_placeholderOutline.value_or(m_outline) : m_outline;
    m_label->setOutline(rim.color, rim.width);
    const Lettering& lettering =
        m_text.empty() ? m_placeholderLettering.value_or(m_lettering) : m_lettering;
    m_label->setFont(lettering.fontName, lettering.fontSize);
    setContentSize(m_label->contentSize());
    // After the last character; before the placeholder, which typing replaces. It stands outside
    // the field's size, which is that of the words.
    const Size size = m_label->contentSize();
    const float height = m_caretBar->contentSize().height;
    const float x = m_text.empty() ? -caretReach() : size.width + kCaretGap;
    m_caret->setPosition({x, (size.height - height) / 2});
    m_caretBar->setColor(m_caretColor.value_or(m_textColor));
}

// The longest end that fits, by halves.
void TextField::keepEndInWidth() {
    if (m_widestShown <= 0 || m_label->contentSize().width <= m_widestShown) return;
    const std::u32string characters = decodeUtf8(m_label->text());
    // Both are start indices: the end from fits is narrow enough, the end from tooMany is not.
    // With 10 characters of which the last 4 fit, middle goes to 5 (too wide), then 7 and 6 (both
    // fit), and the loop stops with fits at 6 and tooMany at 5.
    std::size_t fits = characters.size();
    std::size_t tooMany = 0;
    while (fits - tooMany > 1) {
        const std::size_t middle = (fits + tooMany) / 2;
        m_label->setText(encodeUtf8(characters.substr(middle)));
        (m_label->contentSize().width <= m_widestShown ? fits : tooMany) = middle;
    }
    // The last try may have been one that was too wide, so the label is set once more.
    m_label->setText(encodeUtf8(characters.substr(fits)));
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

void TextField::setOutline(Color color, float width) {
    m_outline = {color, width};
    refresh();
}

void TextField::setPlaceholderOutline(Color color, float width) {
    m_placeholderOutline = Rim{color, width};
    refresh();
}

void TextField::setPlaceholderFont(const std::string& fontName, float fontSize) {
    m_placeholderLettering = Lettering{fontName, fontSize};
    refresh();
}

void TextField::setPlaceholderGap(float gap) {
    m_placeholderGap = gap;
    refresh();
}

float TextField::caretReach() const {
    return kCaretWidth + (m_text.empty() ? m_placeholderGap.value_or(kCaretGap) : kCaretGap);
}

void TextField::setCaretColor(Color color) {
    m_caretColor = color;
    refresh();
}

void TextField::setMasked(bool masked) {
    m_masked = masked;
    refresh();
}

void TextField::setWidestShown(float width) {
    m_widestShown = width;
    refresh();
}

void TextField::beginEditing() {
    textInput().attach(*this);
    // Asked after attaching, so that the caret shows only if this field is the one attached.
    showCaret(isEditing());
}

void TextField::endEditing() {
    textInput().detach(*this);
    showCaret(false);
}

void TextField::onKeyboardLost() {
    showCaret(false);
}

// Each time it shows, and after each change, the caret starts a blink afresh, lit: it stays in
// view while the player types.
void TextField::showCaret(bool shown) {
    m_caret->setVisible(shown);
    ColorLayer* bar = m_caretBar;
    // The old blink may be stopped in its dark part, so the bar is lit again afterwards; m_caret
    // alone says whether the caret shows.
    bar->stopAllActions();
    bar->setVisible(true);
    if (!shown) return;
    bar->run(repeatForever(sequence(delay(kLitSeconds), call([bar] { bar->setVisible(false); }),
                                    delay(kDarkSeconds), call([bar] { bar->setVisible(true); }))));
}

bool TextField::isEditing() const {
    return textInput().isAttached(*this);
}

void TextField::onTextTyped(const std::string& text) {
    std::u32string characters = decodeUtf8(m_text);
    for (const char32_t character : decodeUtf8(text)) {
        // The filter sees the characters already taken from this same input, so a limit on length
        // also holds when several arrive at once.
        if (m_label->font().canDraw(character) && m_filter(characters, character))
            characters += character;
    }
    edit(characters);
}

void TextField::onBackspace() {
    std::u32string characters = decodeUtf8(m_text);
    if (!characters.empty()) characters.pop_back();
    edit(characters);
}

// The listener comes last, when text and size are up to date: EditBox reads the field's new width
// in it. setText() does not call it, so a listener may set the text without starting a loop.
void TextField::edit(const std::u32string& characters) {
    setText(encodeUtf8(characters));
    showCaret(isEditing());
    m_changeListener();
}

void TextField::onReturn() {
    // Editing ends first, so that a listener which begins it again is not undone.
    endEditing();
    m_returnListener();
}

// A field that leaves the scene must not go on receiving what is typed.
void TextField::onExit() {
    endEditing();
}

}  // namespace engine
