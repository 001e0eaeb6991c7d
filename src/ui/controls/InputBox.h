// A box to type into, with an optional border. Its edit box comes up when the widgets around it
// have moved in and goes, with the typed text, when they move out; settings made meanwhile are
// kept.
#pragma once

#include <string>

#include "ui/BasWidget.h"
#include "ui/controls/EditBoxDelegate.h"

namespace uilib {

class InputBox : public BasWidget {
    using Edit = engine::EditBox;

public:
    InputBox();

    /// A border of the current theme; the first one stays.
    void setTheme(const std::string& key);

    void setText(const std::string& text) { m_editNode->setText(text); }
    void appendText(const std::string& text) { setText(getText() + text); }
    /// Empty while there is no edit box.
    std::string getText() const { return m_editNode->getText(); }
    void setPlaceHolder(const std::string& text) {
        m_editNode->set(&Edit::Settings::placeholder, text);
    }
    /// Text and placeholder share one colour, so the later of these two calls holds.
    void setFontColor(engine::Color color);
    void setPlaceholderFontColor(engine::Color color) { setFontColor(color); }
    void setInputMode(Edit::InputMode mode) { m_editNode->set(&Edit::Settings::inputMode, mode); }
    void setInputFlag(Edit::InputFlag flag) { m_editNode->set(&Edit::Settings::inputFlag, flag); }
    void setReturnType(Edit::ReturnType type) {
        m_editNode->set(&Edit::Settings::returnType, type);
    }
    void setMaxLength(int length) { m_editNode->set(&Edit::Settings::maxLength, length); }
    int getMaxLength() const { return m_editNode->settings().maxLength; }
    void setOnReturned(engine::CallBackDef<> listener) { m_onReturned = std::move(listener); }
    /// Null while there is none.
    Edit* editBox() const { return m_editNode->editBox(); }

    /// These reach only the edit box.
    void setVisible(bool visible) override { m_editNode->setVisible(visible); }
    void setEnabled(bool enabled) override { m_editNode->setEnabled(enabled); }
    bool isEnabled() const override { return m_editNode->settings().enabled; }

    /// The longest transition among the ancestors.
    float getParentMoveInTime() const { return longestAbove(&TouchNode::moveInTime); }
    float getParentMoveOutTime() const { return longestAbove(&TouchNode::moveOutTime); }
    void moveInStart() override { initEditBox(); }
    void moveOutStart() override;

private:
    void layoutCompleted() override;
    void initEditBox();
    float longestAbove(float (TouchNode::*time)() const) const;

    EditBoxDelegate* m_editNode;
    engine::CallBackDef<> m_onReturned;
    engine::ActionId m_arrival = engine::ActionId::None;
};

}  // namespace uilib
