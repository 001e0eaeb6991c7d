/*
 * Fills the board of a modal dialog with one weapon's picture and name, the sales talk and two
 * captions; its one added button does nothing but close it.
 */
#include "shop/GunShowWidget.h"

#include "shop/SalesTalk.h"
#include "shop/WeaponDisplay.h"

using namespace engine;
using namespace uilib;

namespace {

constexpr int kTitleString = 8;

}  // namespace

GunShowWidget::GunShowWidget(BasWidget* parent, WeaponId id)
    : ModalDialog(parent, {.veil = veil::kBattle}) {
    board()->addTitle(kTitleString);
    make<WeaponDisplay>(board(), id, 200)->addName();
    // No balances are shown here for the mermaid to keep clear of.
    shop::addSalesTalk(this, false);
    board()->addChild(themedPicture("suggesttip"), Place().horizontal(0.5f).bottom(80));
    board()->addChild(themedPicture("gunshowtxt"), Place().horizontal(0.5f).bottom(35));
    board()->addRightButton("okbutton", {this, [this] { close(); }});
}
