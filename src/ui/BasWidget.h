// The base of every page, dialog and panel. A widget with a move-in plays it each time a layout
// places it, instead of standing at its place at once. One that is moving out keeps going.
#pragma once

#include "ui/BasFrame.h"
#include "ui/actions/BasNodeAction.h"
#include "ui/actions/BasNodeEffectAction.h"

namespace uilib {

class BasLayout;

class BasWidget : public BasFrame {
public:
    /// widget->setMoveIn(MoveKind::Top, {.duration = 0.2f, .startDelay = 0.8f});
    void setMoveIn(MoveKind kind, const MoveTiming& timing = {},
                   engine::CallBackDef<> onFinished = nullptr);
    void setMoveOut(MoveKind kind, const MoveTiming& timing = {},
                    engine::CallBackDef<> onFinished = nullptr);
    void moveIn();
    /// Without a move-out action nothing moves and nobody is called.
    void moveOut();
    float moveInTime() const override { return moveInAction ? moveInAction->duration : 0; }
    float moveOutTime() const override { return moveOutAction ? moveOutAction->duration : 0; }

    void setEffectActionEnabled(bool on);
    /// Has the effect start whenever the widget is placed.
    void setEffectActionRunningLayoutCompleted() { m_effectOnLayout = true; }

    /// A widget takes one layout, which fills it.
    void setLayout(BasLayout* layout);
    BasLayout* getLayout() const { return m_ownedLayout; }
    void removeLayout() { takeLayout(); }
    /// Like any removed node, it must be adopted within the step.
    BasLayout* takeLayout();

    /// A number for the owner's use.
    void setWidgetIndex(int index) { m_widgetIndex = index; }
    int getWidgetIndex() const { return m_widgetIndex; }

    engine::Ref<BasNodeAction> moveInAction;
    engine::Ref<BasNodeAction> moveOutAction;
    engine::Ref<BasNodeEffectAction> effectAction;

protected:
    void layoutCompleted() override;

private:
    engine::Weak<BasLayout> m_ownedLayout;
    bool m_effectOnLayout = false;
    bool m_lastMovedOut = false;
    int m_widgetIndex = 0;
};

}  // namespace uilib
