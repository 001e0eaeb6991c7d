#include "dialogs/ModalDialog.h"

#include "core/SoundMgr.h"
#include "dialogs/DoorChange.h"
#include "ui/BasUiNode.h"

using namespace engine;
using namespace uilib;

namespace {

/// Between the view's edge and a board that has moved over to make room on its other side.
constexpr float kFarMargin = 6;

}  // namespace

ModalDialog::ModalDialog(BasWidget* parent, const DialogStyle& style)
    : m_boardRise(style.boardRise), m_closeSound(style.closeSound) {
    parent->addChild(this, Place().fill());
    setBlockEvent(true);
    if (style.veil.opacity > 0) {
        m_veil = addChild(make<ColorLayer>(style.veil.color, style.veil.opacity, Size{}), -1);
    }
    if (!style.board.empty()) {
        m_board = addChild(make<HangingBoard>(style.board),
                           Place().horizontal(0.5f).vertical(0.5f, -style.boardRise));
    }
    setMoveIn(MoveKind::Top, style.moveIn, {this, &ModalDialog::onMoveInFinished});
    setMoveOut(MoveKind::Top, style.moveOut, {this, &ModalDialog::finishClosing});
    if (style.openSound) playThrottled(*style.openSound);
}

float ModalDialog::makeRoomBeside(bool left, float room) {
    if (!m_board) return room;
    const float centred = HangingBoard::roomBeside();
    if (centred >= room) return centred;
    const float viewWidth = BasUiNode::designWidth();
    const float scale = std::min(1.0f, (viewWidth - room - kFarMargin) / HangingBoard::kWidth);
    const float shift = (viewWidth - HangingBoard::kWidth * scale) / 2 - kFarMargin;
    m_board->setScale(scale);
    m_board->setPlace(Place().horizontal(0.5f, left ? shift : -shift).vertical(0.5f, -m_boardRise));
    return viewWidth - kFarMargin - HangingBoard::kWidth * scale;
}

void ModalDialog::show() {
    parent()->layout(true);
}

void ModalDialog::show(int priority) {
    touchPriority = priority;
    show();
}

// A closing dialog sits a layout out: a fresh move-in would stop the move-out for good.
void ModalDialog::layoutCompleted() {
    if (m_veil) m_veil->setContentSize(anchoredSize());
    if (!m_closing) BasWidget::layoutCompleted();
}

void ModalDialog::reLayout() {
    if (!m_closing) BasWidget::reLayout();
}

void ModalDialog::setEnabled(bool enabled) {
    BasWidget::setEnabled(enabled && !m_closing);
}

bool ModalDialog::beginClosing(CloseCode code) {
    if (std::exchange(m_closing, true)) return false;
    m_closeCode = code;
    setEnabled(false);
    onClosing();
    return true;
}

bool ModalDialog::close(CloseCode code) {
    if (!beginClosing(code)) return false;
    moveOut();
    if (m_closeSound) playThrottled(*m_closeSound);
    return true;
}

bool ModalDialog::closeBehindDoor(CloseCode code, bool save) {
    if (!beginClosing(code)) return false;
    TouchNode* doorParent = DoorChange::getDoorParent();
    DoorChange::pass({this, &ModalDialog::finishClosing},
                     {.save = save, .parent = doorParent ? doorParent : parent()});
    return true;
}

void ModalDialog::finishClosing() {
    if (!parent()) return;
    removeFromParent();
    onClosed();
    m_closeListener(m_closeCode);
}
