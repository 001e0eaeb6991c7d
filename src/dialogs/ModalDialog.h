// The frame that dialogs share: it fills its parent, takes every touch, dims what lies behind, and
// drops in from above with its board. The first way out latches: from then on the dialog is deaf,
// and when it has left it removes itself and tells its close listener once.
#pragma once

#include <optional>
#include <string>

#include "core/SoundId.h"
#include "dialogs/CloseCode.h"
#include "dialogs/HangingBoard.h"
#include "engine/drawing/ColorLayer.h"

struct Veil {
    engine::Color color;
    int opacity = 0;
};

namespace veil {
inline constexpr Veil kNone{};
inline constexpr Veil kLight{{128, 128, 128}, 64};
inline constexpr Veil kBattle{{64, 64, 64}, 128};
inline constexpr Veil kGift{{32, 32, 32}, 164};
inline constexpr Veil kMoney{{64, 64, 64}, 200};
/// Ink, so that a notice stands apart from a bright screen as well as from a dark one.
inline constexpr Veil kNotice{{43, 29, 58}, 150};
}  // namespace veil

struct DialogStyle {
    Veil veil = veil::kLight;
    /// The board's picture file; empty for no board.
    std::string board = HangingBoard::kPicture;
    /// How far above the middle the board hangs, where the view is tall enough to show its rope.
    float boardRise = 0;
    /// Kept free under the board, for a row of notices that rise from the view's bottom edge: where
    /// the view is too short for it, the board shrinks, its top staying where it would hang.
    float roomBelow = 0;
    uilib::MoveTiming moveIn{.duration = 0.5f};
    uilib::MoveTiming moveOut{.duration = 0.4f};
    std::optional<SoundId> openSound = SoundId::DialogOpen;
    std::optional<SoundId> closeSound = SoundId::DialogButton;
};

/// Where a dialog's board goes: its scale, and its centre's offset from the view's middle, y down.
struct BoardPlace {
    float scale = 1;
    engine::Point offset;
};

class ModalDialog : public uilib::BasWidget {
public:
    using CloseListener = engine::CallBackDef<CloseCode>;

    explicit ModalDialog(uilib::BasWidget* parent, const DialogStyle& style = {});

    bool standsOverTheScreen() const override { return true; }

    /// Lays the parent out, which starts the move-in. Call it once the content is built.
    void show();
    void show(int priority);
    void setCloseListener(CloseListener listener) { m_closeListener = std::move(listener); }

    // The ways out. Each is false, and does nothing, when the dialog is closing already.

    /// With the close sound and the move-out.
    bool close(CloseCode code = CloseCode::Done);
    /// Stays until the door has shut, goes at once behind it, and lets the door open.
    bool closeBehindDoor(CloseCode code, bool save = false);
    /// Only latches, for a way out of the dialog's own, which ends with `finishClosing`.
    bool beginClosing(CloseCode code);
    bool isClosing() const { return m_closing; }

    /// Null in a dialog without one.
    HangingBoard* board() const { return m_board; }
    /// Where the view leaves less than `room` on a side of the board, the board moves over to the
    /// other side, and shrinks if it must, until it does. Returns the room on that side.
    float makeRoomBeside(bool left, float room);
    /// Where the view leaves less than `room` on a side of the board, a figure `figureWidth` wide
    /// and the board stand together as one group in the middle of the view: she in front of the
    /// board's near edge, over its frame by `overlap`, and as far from her edge of the view as the
    /// board is from the other. `room` is what her bubble needs at that edge, which the board
    /// leaves free.
    struct Beside {
        /// Left free beside the board, on her side.
        float room = 0;
        /// From her edge of the view to her outer side.
        float inset = 0;
    };
    Beside standBeside(bool left, float room, float figureWidth, float overlap);
    /// Keeps the board clear of a box of `corner` in the view's top left corner, which shows
    /// something of the dialog's own: where the board cannot pass beside it, it shrinks and hangs
    /// below it.
    void keepCornerClear(engine::Size corner);
    /// A closing dialog stays disabled.
    void setEnabled(bool enabled) override;

protected:
    /// After each move-in, so again when the parent is laid out again.
    virtual void onMoveInFinished() {}
    /// Once, when a way out latches: the place to stop timers and withdraw listeners.
    virtual void onClosing() {}
    /// Once, when the dialog has been removed and before its listener hears.
    virtual void onClosed() {}
    void finishClosing();

    void layoutCompleted() override;
    void reLayout() override;

private:
    /// Returns the room left beside the board on the mermaid's side.
    float placeBoard();
    /// How far above the middle the board hangs at `scale`, and how far it would for its rope
    /// alone.
    float riseAt(float scale) const;
    float hangRise(float scale) const;
    /// As large as the room below it lets the board be, at most.
    float roomBelowScale() const;
    /// Where the board hangs below the corner kept clear, at `largest` scale or less.
    BoardPlace belowCorner(float largest) const;
    /// Long enough ropes that the board placed so hangs from the top of the view.
    void reachTop(const BoardPlace& place);
    float farMargin() const;

    HangingBoard* m_board = nullptr;
    float m_boardRise = 0;
    float m_roomBelow = 0;
    bool m_roomOnLeft = false;
    float m_roomWanted = 0;
    /// Between the board and the view's edge beyond it, and between the board and the strip kept
    /// for what stands beside it.
    float m_farMargin;
    float m_nearMargin;
    bool m_grouped = false;
    /// What the mermaid of a group needs beside the board, without her bubble.
    float m_figureRoom = 0;
    engine::Size m_corner;
    engine::ColorLayer* m_veil = nullptr;
    std::optional<SoundId> m_closeSound;
    CloseListener m_closeListener;
    CloseCode m_closeCode = CloseCode::Done;
    bool m_closing = false;
};
