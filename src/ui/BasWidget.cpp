#include "ui/BasWidget.h"

#include "engine/base/Log.h"
#include "ui/layout/BasLayout.h"

using namespace engine;

namespace uilib {

void BasWidget::setMoveIn(MoveKind kind, const MoveTiming& timing, CallBackDef<> onFinished) {
    moveInAction = make<MoveInNodeAction>(kind, timing);
    moveInAction->setFinishCB(std::move(onFinished));
}

void BasWidget::setMoveOut(MoveKind kind, const MoveTiming& timing, CallBackDef<> onFinished) {
    moveOutAction = make<MoveOutNodeAction>(kind, timing);
    moveOutAction->setFinishCB(std::move(onFinished));
}

void BasWidget::moveIn() {
    TouchNode::moveInStart();
    if (!moveInAction) return;
    m_lastMovedOut = false;
    moveInAction->doAction({this});
}

void BasWidget::moveOut() {
    TouchNode::moveOutStart();
    if (!moveOutAction) return;
    m_lastMovedOut = true;
    moveOutAction->doAction({this});
}

void BasWidget::layoutCompleted() {
    // A layout made for another widget must not call this one back: its owner waits for the end.
    if (m_lastMovedOut && isInTransition()) return;
    moveInAction ? moveIn() : BasFrame::layoutCompleted();
    if (m_effectOnLayout) setEffectActionEnabled(true);
}

void BasWidget::setEffectActionEnabled(bool on) {
    if (effectAction) effectAction->doAction(*this, on);
}

void BasWidget::setLayout(BasLayout* layout) {
    if (m_ownedLayout) {
        return logLine(
            "BasWidget::setLayout,can not set multi-layout into BasWidget,please check!");
    }
    m_ownedLayout = addChild(layout, Place().left().right().top().bottom());
    layout->setOwner(this);
    layout->setSizeLimitedToParent();
    layout->execLayout();
}

BasLayout* BasWidget::takeLayout() {
    BasLayout* layout = std::exchange(m_ownedLayout, nullptr);
    delChild(layout);
    return layout;
}

}  // namespace uilib
