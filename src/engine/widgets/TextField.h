// One line of text to type into, anchored at its centre and as large as what it shows: the text,
// or a grey placeholder while there is none. Characters that its font cannot draw never go in, and
// a filter decides about the others (by default all but control characters and invisible marks);
// backspace takes a whole character, and Return ends the editing. While it has the keyboard a caret
// blinks where the typing goes. The text may be shown masked, and a long one only by its end.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/base/CallBackDef.h"
#include "engine/drawing/ColorLayer.h"
#include "engine/input/TextInput.h"
#include "engine/text/TrueTypeLabel.h"

namespace engine {

class TextField : public Node, public TextReceiver {
public:
    /// Whether a typed character may follow the text there is.
    using Filter = std::function<bool(const std::u32string& text, char32_t character)>;

    /// Neither a control character nor an invisible mark.
    static bool isPrintable(char32_t character);
    /// A character that shows nothing and takes no room, but can reorder or join what is around
    /// it: kept in a name, it would make two names that look the same differ.
    static bool isInvisibleMark(char32_t character);

    TextField(const std::string& placeholder, const std::string& fontName, float fontSize);

    const std::string& text() const { return m_text; }
    void setText(const std::string& text);
    void setPlaceholder(const std::string& placeholder);
    void setTextColor(Color color);
    void setPlaceholderColor(Color color);
    /// The caret takes the text's colour unless given one of its own.
    void setCaretColor(Color color);
    /// Rims the text, and the placeholder too unless it is given a rim of its own.
    void setOutline(Color color, float width);
    /// The placeholder's own rim; a width of 0 leaves it bare.
    void setPlaceholderOutline(Color color, float width);
    /// The placeholder's own lettering, in place of the text's.
    void setPlaceholderFont(const std::string& fontName, float fontSize);
    /// Between the caret and the placeholder after it, in place of the caret's usual gap.
    void setPlaceholderGap(float gap);
    /// How far the caret stands out of the words, in the field's units: before the placeholder,
    /// or after the text. Room kept beside the field keeps it in sight.
    float caretReach() const;
    void setFilter(Filter filter) { m_filter = std::move(filter); }
    /// Shows a star for each character.
    void setMasked(bool masked);
    /// A text that would be wider shows only as much of its end, where the typing goes, as fits;
    /// 0 shows it whole.
    void setWidestShown(float width);
    /// Told after typing or backspace has changed the text.
    void setChangeListener(CallBackDef<> listener) { m_changeListener = std::move(listener); }
    /// Told after Return has ended the editing.
    void setReturnListener(CallBackDef<> listener) { m_returnListener = std::move(listener); }

    void beginEditing();
    void endEditing();
    bool isEditing() const;

    void onTextTyped(const std::string& text) override;
    void onBackspace() override;
    void onReturn() override;
    void onKeyboardLost() override;

protected:
    void onExit() override;

private:
    void refresh();
    void keepEndInWidth();
    void edit(const std::u32string& characters);
    void showCaret(bool shown);

    TrueTypeLabel* m_label;
    /// Shown while editing; the bar in it blinks.
    Node* m_caret;
    ColorLayer* m_caretBar;
    std::string m_text;
    std::string m_placeholder;
    Color m_textColor = color::kWhite;
    Color m_placeholderColor{127, 127, 127};
    std::optional<Color> m_caretColor;
    struct Rim {
        Color color;
        float width = 0;
    };
    Rim m_outline;
    std::optional<Rim> m_placeholderOutline;
    struct Lettering {
        std::string fontName;
        float fontSize = 0;
    };
    Lettering m_lettering;
    std::optional<Lettering> m_placeholderLettering;
    std::optional<float> m_placeholderGap;
    Filter m_filter;
    bool m_masked = false;
    float m_widestShown = 0;
    CallBackDef<> m_changeListener;
    CallBackDef<> m_returnListener;
};

}  // namespace engine
