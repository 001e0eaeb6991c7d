// A text field in a box of fixed size, anchored at its centre, that limits and masks what is typed.
// A touch that ends on it opens the keyboard; the owner hands in the touches.
#pragma once

#include <string>

#include "engine/base/CallBackDef.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/widgets/TextField.h"

namespace engine {

class EditBox : public Node, public TouchHandler {
public:
    /// Which characters may be typed.
    enum class InputMode { SingleLine, Numeric, Decimal };
    enum class InputFlag { PlainText, Password };
    /// What an on-screen keyboard would write on its return key.
    enum class ReturnType { Default, Done, Send, Search, Go };

    struct Settings {
        std::string placeholder;
        Color textColor;
        Color placeholderColor;
        InputMode inputMode = InputMode::SingleLine;
        InputFlag inputFlag = InputFlag::PlainText;
        ReturnType returnType = ReturnType::Default;
        /// In characters; 0 for no limit.
        int maxLength = 0;
        bool enabled = true;
    };

    explicit EditBox(Size size);

    const Settings& settings() const { return m_settings; }
    void setSettings(const Settings& settings);
    const std::string& text() const { return m_field->text(); }
    void setText(const std::string& text);
    void setReturnListener(CallBackDef<> listener) {
        m_field->setReturnListener(std::move(listener));
    }

    void onTouchEnded(const Touch& touch) override;

private:
    bool accepts(const std::u32string& text, char32_t character) const;
    void refresh();

    TextField* m_field;
    Settings m_settings;
};

}  // namespace engine
