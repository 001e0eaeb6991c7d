// What all buttons do: look pressed while the finger is on them, and click when it lifts there.
#pragma once

#include "ui/BasWidget.h"

namespace uilib {

class PushButton : public BasWidget {
public:
    PushButton() { setCanTouch(true); }

    /// On the press.
    void setTouchInCB(ClickCB listener) { m_touchInCB = std::move(listener); }
    /// After every release, inside or not.
    void setTouchOutCB(ClickCB listener) { m_touchOutCB = std::move(listener); }
    /// A disabled button still claims its touches, but does not react. Its children are not
    /// reached.
    void setEnabled(bool enabled) override;
    bool isEnabled() const override { return m_reacts; }
    engine::Appearance appearance() const override { return {.isButton = true}; }

    /// Passed with every click.
    int buttonTag = engine::kNoTag;
    /// How much the button grows while it is pressed.
    float pressScaleDelta = 0.1f;

protected:
    virtual void showPressed(bool pressed);

    void touchPressEvent(const engine::Touch& touch) override;
    void touchMoveInEvent(const engine::Touch& touch) override;
    void touchMoveOutEvent(const engine::Touch& touch) override;
    void touchReleaseEvent(const engine::Touch& touch) override;

private:
    ClickCB m_touchInCB;
    ClickCB m_touchOutCB;
    bool m_reacts = true;
};

}  // namespace uilib
