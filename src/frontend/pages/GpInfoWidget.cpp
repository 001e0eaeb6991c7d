#include "frontend/pages/GpInfoWidget.h"

#include "battle/NpcTasker.h"
#include "core/Resources.h"
#include "data/GameResultRecord.h"
#include "dialogs/Mermaid.h"
#include "engine/base/Strings.h"

using namespace engine;
using namespace uilib;

namespace {

constexpr int kTitleString = 7;
/// On the picture that carries the captions.
constexpr Point kFirstNumber{200, 135};
constexpr float kRowHeight = 32;
/// Where each row's plate begins, left of the captions' icons; its dark slot takes the figure.
constexpr float kPlateLeft = -8;
/// The quill in the board's bare lower corner, clear of the OK button.
constexpr float kDeskLeft = 60;
constexpr float kDeskBottom = 34;

}  // namespace

// The mermaid's greeting takes the place of the opening sound.
GpInfoWidget::GpInfoWidget(BasWidget* parent)
    : MenuBoard(parent, kTitleString, EnlargeTitle::InChinese, {.openSound = std::nullopt}) {
    Node* captions =
        board()->addChild(themedPicture("gpinfo", 1.5f), Place().at(0.38f, 0.5f))->node();
    const GameResultRecord& record = *GameResultRecord::getInstance();
    Point place = kFirstNumber;
    for (const int number : {record.getSumPoint(), record.getSumKilled(), record.getSumHeadKilled(),
                             record.getSumGold(), waves().getEndlessStage()}) {
        Node* plate = captions->addChild(Sprite::fromFrame("logrow.png"), -1);
        plate->setAnchorPoint(anchor::kLeft);
        plate->setPosition({kPlateLeft, place.y});
        Node* label = captions->addChild(make<BitmapLabel>(concat(number), font::kBulletNum));
        label->setAnchorPoint(anchor::kLeft);
        label->setPosition(place);
        place.y -= kRowHeight;
    }
    board()->addChild(picture("boardquill.png"), Place().left(kDeskLeft).bottom(kDeskBottom));
    mermaid::add(this, mermaid::Side::Left, mermaid::drawBattleCry(), {.brisk = true});
}
