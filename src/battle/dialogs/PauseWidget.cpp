#include "battle/dialogs/PauseWidget.h"

#include "data/GateMgr.h"
#include "dialogs/Mermaid.h"
#include "dialogs/SwitchButton.h"
#include "ui/Widgets.h"

using namespace engine;
using namespace uilib;

namespace {

constexpr int kTitleString = 1;

}  // namespace

PauseWidget::PauseWidget(BasWidget* parent) : ModalDialog(parent, {.veil = veil::kBattle}) {
    board()->addTitle(kTitleString, EnlargeTitle::Always);
    board()->addChild(themedPicture("soundtxt"), Place().left(150).vertical(0.4f));
    const CallBackDef<bool> onSwitched{this, [](bool on) { playerSettings().setSoundOn(on); }};
    board()->addChild(make<SwitchButton>(playerSettings().isSoundOn(), onSwitched),
                      Place().at(0.65f, 0.4f));
    board()->addChild(themedPicture("pausetip"), Place().horizontal(0.5f).bottom(120));

    const mermaid::Side side = mermaid::drawSide();
    mermaid::add(this, side, side == mermaid::Side::Right ? mermaid::drawSmallTalk() : "waitrest");

    addButton("nextbutton.png", 0.8f, {this, [this] { close(CloseCode::Continue); }});
    addButton("restartbutton.png", 0.5f, {this, [this] { closeBehindDoor(CloseCode::Restart); }});
    addButton("backbutton.png", 0.2f, {this, [this] { closeBehindDoor(CloseCode::Quit); }});
}

void PauseWidget::addButton(const char* picture, float horizontal, ClickCB onClick) {
    board()->addChild(pictureButton(picture, std::move(onClick), HangingBoard::kButtonScale),
                      Place().horizontal(horizontal).bottom(HangingBoard::kButtonBottom));
}
