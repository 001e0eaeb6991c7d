/*
 * The constructor lays out the whole dialog, and from then on it only reacts to clicks. The sound
 * switch writes the player's setting at once, whichever button closes the dialog later, while the
 * three buttons do no more than hand a close code to the listener, which acts on the battle.
 */
#include "battle/dialogs/PauseWidget.h"

#include "data/GateMgr.h"
#include "dialogs/Mermaid.h"
#include "dialogs/SwitchButton.h"
#include "dialogs/SwitchRows.h"
#include "ui/Widgets.h"

using namespace engine;
using namespace uilib;

namespace {

constexpr int kTitleString = 1;
// Places the switch and also sets the plate's right edge, so the plate follows if the switch is
// moved.
constexpr float kSwitchAcross = 0.65f;
constexpr float kRowHeight = 0.4f;
/// The sound switch lies on a plate like the settings' rows, from just left of its caption to just
/// past the switch, and bunting hangs in the band under the title: without them the board is
/// bare parchment round one switch and two lines.
constexpr float kPlatePastSwitch = 14;

}  // namespace

PauseWidget::PauseWidget(BasWidget* parent) : ModalDialog(parent, {.veil = veil::kBattle}) {
    board()->addTitle(kTitleString, EnlargeTitle::Always);
    const CallBackDef<bool> onSwitched{this, [](bool on) { playerSettings().setSoundOn(on); }};
    auto* toggle = make<SwitchButton>(playerSettings().isSoundOn(), onSwitched);
    Sprite* plate = Sprite::fromFrame(switchRows::kPlate);
    // On a board 400 wide with a switch 80 wide the edge falls at 260 + 40 + 14 = 314, and the
    // plate's width is that less its left edge.
    const float plateRight = board()->nodeSize().width * kSwitchAcross +
                             toggle->buttonSize().width / 2 + kPlatePastSwitch;
    board()->addChild(make<BasNodeDelegateWidget>(plate, Size{plateRight - switchRows::kPlateLeft,
                                                              plate->contentSize().height}),
                      Place().left(switchRows::kPlateLeft).vertical(kRowHeight));
    board()->addChild(picture(switchRows::kBunting),
                      Place().horizontal(0.5f).top(switchRows::kBuntingTop));
    board()->addChild(themedPicture("soundtxt"),
                      Place().left(switchRows::kCaptionLeft).vertical(kRowHeight));
    board()->addChild(toggle, Place().at(kSwitchAcross, kRowHeight));
    board()->addChild(themedPicture("pausetip"), Place().horizontal(0.5f).bottom(120));

    // Drawn once and kept, since both her place and her line depend on it: small talk is drawn
    // only on the right, and the left has a fixed line.
    const mermaid::Side side = mermaid::drawSide();
    mermaid::add(this, side, side == mermaid::Side::Right ? mermaid::drawSmallTalk() : "waitrest");

    // Continuing returns to the same battle, so it closes without the door that the other two
    // pass.
    addButton("nextbutton.png", 0.8f, {this, [this] { close(CloseCode::Continue); }});
    addButton("restartbutton.png", 0.5f, {this, [this] { closeBehindDoor(CloseCode::Restart); }});
    addButton("backbutton.png", 0.2f, {this, [this] { closeBehindDoor(CloseCode::Quit); }});
}

void PauseWidget::addButton(const char* picture, float horizontal, ClickCB onClick) {
    board()->addChild(pictureButton(picture, std::move(onClick), HangingBoard::kButtonScale),
                      Place().horizontal(horizontal).bottom(HangingBoard::kButtonBottom));
}
