// The mermaid who hosts the dialogs: she slides in at one side of the screen, and her speech bubble
// drops in above her.
//
//     mermaid::add(this, mermaid::Side::Left, mermaid::drawBattleCry(), {.brisk = true});
#pragma once

#include <string>

#include "dialogs/ModalDialog.h"

namespace mermaid {

enum class Side { Left, Right };

struct Style {
    /// She comes in more than twice as fast.
    bool brisk = false;
    /// Without her greeting sound.
    bool silent = false;
    /// Added to her margin from the screen's edge.
    float inset = 0;
    /// Her bubble stays out of the top left corner, where a dialog shows the balances: it hangs
    /// below them.
    bool clearOfBalances = false;
    /// Something else holds the top corner on her side; her bubble hangs below it.
    bool cornerTaken = false;
};

/// `speechKey` is the theme key of the words in the bubble; empty for no bubble. Where the view is
/// too narrow for her beside the dialog's board, the board makes room for her, and she stands in
/// front of its near frame, the two as one group in the middle of the view.
/// What `add` puts on the dialog; the bubble is null when she says nothing.
struct Figures {
    uilib::BasWidget* figure = nullptr;
    uilib::BasWidget* bubble = nullptr;
};

Figures add(ModalDialog* dialog, Side side, const std::string& speechKey, const Style& style = {});

/// Whether the view is nearer 4:3 than 3:2, where she stands smaller and a board shrinks to give
/// her room.
bool isCramped();

// Each of these draws one random number.

/// The right side three times out of five.
Side drawSide();
/// One of the three keys from "mermaid<first>" on.
std::string drawSmallTalk(int first = 1);
/// "gogo" or "cometocombat".
std::string drawBattleCry();

/// How far the sign across the board from her leans, at a jaunty tilt that still lets its words be
/// read: clockwise on the right, the other way on the left.
inline constexpr float kSignTilt = 14;
/// With `MoveKind::Zoom`, how the sign across the board from her pops up.
inline constexpr uilib::MoveTiming kSignPopUp{
    .duration = 0.5f, .startDelay = 0.5f, .easeType = uilib::EaseType::BounceInOut};

}  // namespace mermaid
