// The touchable node that fills an input box and stands in for the engine's edit box, which lies on
// top of the whole scene and exists only while the page is at rest. It keeps the settings
// meanwhile.
#pragma once

#include <string>

#include "engine/widgets/EditBox.h"
#include "ui/NullFrame.h"

namespace uilib {

class EditBoxDelegate : public NullFrame {
public:
    EditBoxDelegate(TouchNode* parent, engine::CallBackDef<> onReturned);

    /// Null while there is none.
    engine::EditBox* editBox() const { return m_editBox; }
    const engine::EditBox::Settings& settings() const { return m_settings; }
    template <class Field>
    void set(Field engine::EditBox::Settings::*field, const Field& value) {
        m_settings.*field = value;
        if (m_editBox) m_editBox->setSettings(m_settings);
    }

    void setText(const std::string& text);
    /// Empty while there is no edit box.
    std::string getText() const { return m_editBox ? m_editBox->text() : ""; }
    /// These two reach the edit box, not the node.
    void setVisible(bool visible) override;
    void setEnabled(bool enabled) override { set(&engine::EditBox::Settings::enabled, enabled); }

    /// Puts the edit box up.
    void moveInStart() override;
    /// Takes it away, and its text with it.
    void moveOutStart() override;

private:
    void initEditBox();
    void onExit() override;
    void touchReleaseEvent(const engine::Touch& touch) override;

    engine::Weak<engine::EditBox> m_editBox;
    engine::EditBox::Settings m_settings;
    std::string m_text;
    engine::CallBackDef<> m_onReturned;
};

}  // namespace uilib
