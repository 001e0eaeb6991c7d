// One line of text to type into, anchored at its centre and as large as what it shows: the text,
// or a grey placeholder while there is none. Control characters are not inserted, backspace takes
// a whole character, and Return ends the editing.
#pragma once

#include <string>

#include "engine/input/TextInput.h"
#include "engine/text/TrueTypeLabel.h"

namespace engine {

class TextField : public Node, public TextReceiver {
public:
    TextField(const std::string& placeholder, const std::string& fontName, float fontSize);

    const std::string& text() const { return m_text; }
    void setText(const std::string& text);
    void setPlaceholder(const std::string& placeholder);
    void setTextColor(Color color);
    void setPlaceholderColor(Color color);

    void beginEditing();
    void endEditing();
    bool isEditing() const;

    void onTextTyped(const std::string& text) override;
    void onBackspace() override;
    void onReturn() override;

protected:
    void onExit() override;

private:
    void refresh();

    TrueTypeLabel* m_label;
    std::string m_text;
    std::string m_placeholder;
    Color m_textColor = color::kWhite;
    Color m_placeholderColor{127, 127, 127};
};

}  // namespace engine
