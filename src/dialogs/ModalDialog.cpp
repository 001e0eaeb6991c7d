#include "dialogs/ModalDialog.h"

#include <algorithm>

#include "core/SoundMgr.h"
#include "dialogs/DoorChange.h"
#include "ui/BasUiNode.h"

using namespace engine;
using namespace uilib;

namespace {

/// Between the view's edge and a board that has moved over to make room on its other side.
constexpr float kFarMargin = 6;
/// Around a board that has moved over beside the mermaid, on both its sides: it hangs in the
/// middle of the room she leaves it, with a margin at the view's edge wide enough to be seen as
/// one. Less, and at 4:3 the board's corner caps read as lying against the edge.
constexpr float kSideMargin = 28;
/// Between the view's top and a raised board's top edge: room for the rope's knots and rings, which
/// reach a little above the board, and for a length of rope above them.
constexpr float kRopeHeadroom = 30;
/// Between the corner kept clear and the board's near rope.
constexpr float kRopeClear = 12;
/// Below the board that hangs below the corner, at the least, when it is sized: less would crowd
/// it against the view's bottom edge.
constexpr float kLowMargin = 16;

}  // namespace

ModalDialog::ModalDialog(BasWidget* parent, const DialogStyle& style)
    : m_boardRise(style.boardRise),
      m_roomBelow(style.roomBelow),
      m_farMargin(kSideMargin),
      m_nearMargin(kSideMargin),
      m_closeSound(style.closeSound) {
    parent->addChild(this, Place().fill());
    setBlockEvent(true);
    if (style.veil.opacity > 0) {
        m_veil = addChild(make<ColorLayer>(style.veil.color, style.veil.opacity, Size{}), -1);
    }
    if (!style.board.empty()) {
        m_board = addChild(make<HangingBoard>(style.board));
        m_board->setPlace(Place().horizontal(0.5f).vertical(0.5f, -riseAt(1)));
        if (m_roomBelow > 0) placeBoard();
    }
    setMoveIn(MoveKind::Top, style.moveIn, {this, &ModalDialog::onMoveInFinished});
    setMoveOut(MoveKind::Top, style.moveOut, {this, &ModalDialog::finishClosing});
    if (style.openSound) playThrottled(*style.openSound);
}

float ModalDialog::makeRoomBeside(bool left, float room) {
    if (!m_board) return room;
    m_roomOnLeft = left;
    m_roomWanted = room;
    return placeBoard();
}

ModalDialog::Beside ModalDialog::standBeside(bool left, float room, float figureWidth,
                                             float overlap) {
    if (!m_board) return {room, 0};
    const float viewWidth = BasUiNode::designWidth();
    const float width = m_board->nodeSize().width;
    if ((viewWidth - width) / 2 >= room) return {makeRoomBeside(left, room), 0};
    // Her margin matches the board's: the least that reads as a margin, or what her bubble needs
    // at the edge, or, where the board need not shrink, half of what the group leaves.
    const float margin = std::max({kSideMargin, room - figureWidth + overlap,
                                   (viewWidth - width - figureWidth + overlap) / 2});
    m_farMargin = margin;
    m_nearMargin = 0;
    m_grouped = true;
    m_figureRoom = kFarMargin + figureWidth - overlap;
    const float roomLeft = makeRoomBeside(left, margin + figureWidth - overlap);
    return {roomLeft, std::max(0.0f, roomLeft - figureWidth + overlap)};
}

void ModalDialog::keepCornerClear(Size corner) {
    m_corner = corner;
    if (m_board) placeBoard();
}

namespace {

float halfWidth(float width, float scale) {
    return width * scale / 2;
}

/// In the middle if that leaves `room` on each side, else in the middle of what the room and the
/// margins leave.
BoardPlace awayFrom(bool left, float room, float width, float scale, float rise, float near,
                    float far) {
    if (BasUiNode::designWidth() / 2 - halfWidth(width, scale) >= room) return {scale, {0, -rise}};
    const float shift = (room + near - far) / 2;
    return {scale, {left ? shift : -shift, -rise}};
}

}  // namespace

// A short view lowers a raised board until its rope hangs whole in view; it never drops below the
// middle for that. The rise is the full-size board's: one drawn smaller to make room beside it
// rises in proportion, so that it hangs where the full-size one does rather than high in a room
// that its own smaller size leaves it.
float ModalDialog::hangRise(float scale) const {
    const float headroom = (BasUiNode::kDesignHeight - m_board->nodeSize().height) / 2;
    return scale * std::min(m_boardRise, std::max(0.0f, headroom - kRopeHeadroom));
}

// Far enough to leave the room below, as a board shrunk for that room does.
float ModalDialog::riseAt(float scale) const {
    if (m_roomBelow <= 0) return hangRise(scale);
    const float height = m_board->nodeSize().height * scale;
    return std::max(hangRise(scale), m_roomBelow - (BasUiNode::kDesignHeight - height) / 2);
}

float ModalDialog::roomBelowScale() const {
    const float height = m_board->nodeSize().height;
    const float top = (BasUiNode::kDesignHeight - height) / 2 - hangRise(1);
    return m_roomBelow > 0 ? (BasUiNode::kDesignHeight - m_roomBelow - top) / height : 1;
}

// A board that leaves room beside it for the mermaid and would still reach into the corner kept
// clear either shrinks until it passes beside that corner too, or hangs below it: beside only while
// it is as large there. Any smaller, and its small words grow hard to read, while below it the
// view's bottom goes bare.
float ModalDialog::placeBoard() {
    const float viewWidth = BasUiNode::designWidth();
    // Measured on the board's own picture: a list's page is wider than the dialogs' board.
    const float width = m_board->nodeSize().width;
    const float roomScale = (viewWidth - width) / 2 >= m_roomWanted
                                ? 1
                                : (viewWidth - m_roomWanted - m_nearMargin - m_farMargin) / width;
    const float scale = std::min({1.0f, roomScale, roomBelowScale()});
    BoardPlace place = awayFrom(m_roomOnLeft, m_roomWanted, width, scale, riseAt(scale),
                                m_nearMargin, m_farMargin);
    const float left = viewWidth / 2 + place.offset.x - halfWidth(width, place.scale);
    if (m_corner.width > 0 && left < m_corner.width) {
        const float clearLeft =
            std::max(m_corner.width + kFarMargin, m_roomOnLeft ? m_roomWanted : 0);
        // Across from the corner, a mermaid beside a board that passes it needs only her own
        // width: her bubble, in the top corner, may lie over the board's corner cap.
        const float besideRight = m_grouped ? std::max(m_figureRoom, kFarMargin) : m_roomWanted;
        const float clearRight = m_roomOnLeft ? farMargin() : std::max(besideRight, kFarMargin);
        const float besideScale =
            std::min(place.scale, (viewWidth - clearLeft - clearRight) / width);
        const BoardPlace below = belowCorner(place.scale);
        place = besideScale >= below.scale
                    ? BoardPlace{besideScale, {(clearLeft - clearRight) / 2, -riseAt(besideScale)}}
                    : below;
    }
    m_board->setScale(place.scale);
    m_board->setPlace(Place().horizontal(0.5f, place.offset.x).vertical(0.5f, place.offset.y));
    reachTop(place);
    return viewWidth / 2 - halfWidth(width, place.scale) +
           (m_roomOnLeft ? place.offset.x : -place.offset.x);
}

// Sized to what the corner and the mermaid leave below the corner, it hangs in the middle of the
// view's height where that takes it clear of the corner, and otherwise just below the corner's
// foot, its near rope passing beside the corner rather than seeming to hang from it. Its title
// plate, in the middle, rises beside the corner. Lying under the corner's plate at all, even at
// its top corner alone, the board reads as a second board put there by mistake.
BoardPlace ModalDialog::belowCorner(float largest) const {
    const float viewWidth = BasUiNode::designWidth();
    const float leftNeed = m_roomOnLeft ? std::max(m_roomWanted, kFarMargin) : kFarMargin;
    const float rightNeed = m_roomOnLeft ? farMargin() : std::max(m_roomWanted, kFarMargin);
    const float ropeLeast = m_corner.width + kRopeClear;
    const float boardHeight = m_board->nodeSize().height;
    const float height = boardHeight + HangingBoard::kTitleRise;
    const float top = m_corner.height + kFarMargin;
    const float scale = std::min({largest, (BasUiNode::kDesignHeight - top - kLowMargin) / height,
                                  (viewWidth - rightNeed - ropeLeast) /
                                      (m_board->nodeSize().width / 2 + HangingBoard::kRopeSpread)});
    const float centre = std::max((leftNeed + viewWidth - rightNeed) / 2,
                                  ropeLeast + HangingBoard::kRopeSpread * scale);
    const float centredTop =
        (BasUiNode::kDesignHeight - height * scale) / 2 + HangingBoard::kTitleRise * scale;
    const float middle = std::max(centredTop, top) + boardHeight * scale / 2;
    return {scale, {centre - viewWidth / 2, middle - BasUiNode::kDesignHeight / 2}};
}

// Beside a corner kept clear, a board alone may come close to the view's far edge; one that stands
// in a group with the mermaid keeps the margin that she keeps at hers.
float ModalDialog::farMargin() const {
    return m_grouped ? m_farMargin : kFarMargin;
}

void ModalDialog::reachTop(const BoardPlace& place) {
    const float boardTop = BasUiNode::kDesignHeight / 2 + place.offset.y -
                           m_board->nodeSize().height * place.scale / 2;
    m_board->lengthenRopes(boardTop / place.scale - HangingBoard::kRopeRise);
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
