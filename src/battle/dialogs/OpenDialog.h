// Opens a dialog over the battle, ahead of the panel's buttons.
#pragma once

#include "battle/GameBoard.h"
#include "battle/hud/PanelWidget.h"

/// `args` follow the parent in the dialog's constructor.
template <class Dialog, class Target, class OnClosed, class... Args>
void openDialog(GameBoard& board, Target* target, OnClosed onClosed, const Args&... args) {
    auto* dialog = engine::make<Dialog>(board.resultWidgetParent(), args...);
    dialog->setCloseListener({target, std::move(onClosed)});
    dialog->show(PanelWidget::kDialogPriority);
}
