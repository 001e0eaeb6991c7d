// The patter of the dialogs that show off a weapon the player does not own.
#pragma once

#include "dialogs/Mermaid.h"
#include "dialogs/ModalDialog.h"

namespace shop {

/// The mermaid, and across the board from her a word of praise that is slapped on like a sticker.
/// Returns the side she has drawn. `hasBalances` for a dialog that shows them in its corner.
mermaid::Side addSalesTalk(ModalDialog* dialog, bool hasBalances);

}  // namespace shop
