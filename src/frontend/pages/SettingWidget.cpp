/*
 * Puts two switches on the shared board, one above the other, each tied to a player setting. Each
 * starts at the setting's present value and its callback writes a flip straight back, so closing
 * the board has nothing left to apply.
 */
#include "frontend/pages/SettingWidget.h"

#include "data/GateMgr.h"
#include "dialogs/Mermaid.h"
#include "dialogs/SwitchButton.h"
#include "dialogs/SwitchRows.h"

using namespace engine;
using namespace uilib;

namespace {

constexpr int kTitleString = 0;
/// The things on the desk along the board's bare lower edge, clear of the OK button.
constexpr float kDeskLeft = 62;
constexpr float kDeskBottom = 34;

}  // namespace

// The mermaid's greeting takes the place of the opening sound.
SettingWidget::SettingWidget(BasWidget* parent)
    : MenuBoard(parent, kTitleString, EnlargeTitle::Always, {.openSound = std::nullopt}) {
    addSwitch("soundtxt", 0.4f, playerSettings().isSoundOn(),
              {this, [](bool on) { playerSettings().setSoundOn(on); }});
    addSwitch("animtxt", 0.55f, playerSettings().getWeather(),
              {this, [](bool on) { playerSettings().setWeather(on); }});
    board()->addChild(picture("boardspyglass.png"), Place().left(kDeskLeft).bottom(kDeskBottom));
    board()->addChild(picture(switchRows::kBunting),
                      Place().horizontal(0.5f).top(switchRows::kBuntingTop));
    mermaid::add(this, mermaid::Side::Right, mermaid::drawSmallTalk());
}

// Plate, caption and switch take the same height, which lines them up as one row. The key picks a
// themed picture and not a text, so a further switch needs a picture of its caption.
void SettingWidget::addSwitch(const std::string& captionKey, float height, bool on,
                              CallBackDef<bool> onSwitched) {
    board()->addChild(picture(switchRows::kPlate),
                      Place().left(switchRows::kPlateLeft).vertical(height));
    board()->addChild(themedPicture(captionKey),
                      Place().left(switchRows::kCaptionLeft).vertical(height));
    board()->addChild(make<SwitchButton>(on, std::move(onSwitched)), Place().at(0.7f, height));
}
