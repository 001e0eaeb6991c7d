#include "dialogs/HangingBoard.h"

#include "core/Resources.h"
#include "engine/scene/Director.h"
#include "ui/BasUiNode.h"

using namespace engine;
using namespace uilib;

namespace {

/// How far the rope's lower end reaches down over the board.
constexpr float kRopeOverlap = 85;
constexpr float kTitleHeight = 0.66f;
constexpr float kLargeTitleScale = 1.2f;

}  // namespace

HangingBoard::HangingBoard(const std::string& path)
    : BasNodeDelegateWidget(Sprite::fromFile(path)) {
    addChild(filePicture("vorgle/bg/rope.png"),
             Place().horizontal(0.5f).bottom(kParent, TOP, -kRopeOverlap));
}

float HangingBoard::roomBeside() {
    return (BasUiNode::designWidth() - kWidth) / 2;
}

Sprite* HangingBoard::addTitlePlate(float topMargin) {
    Sprite* plate = Sprite::fromFrame("titlepanel2.png");
    addChild(wrap(plate), Place().horizontal(0.5f).top(topMargin));
    return plate;
}

BitmapLabel* HangingBoard::addTitle(int stringId, EnlargeTitle enlarge, float topMargin) {
    Sprite* plate = addTitlePlate(topMargin);
    auto* title = plate->addChild(make<BitmapLabel>(langString(stringId), font::kTitle));
    title->setPosition(plate->contentSize().at(0.5f, kTitleHeight));
    if (enlarge == EnlargeTitle::Always || (enlarge == EnlargeTitle::InChinese && isChinese())) {
        title->setScale(kLargeTitleScale);
    }
    return title;
}

void HangingBoard::castShadow() {
    Node* board = node();
    board->addChild(Sprite::fromFrame("boardshadow.png"), -1)
        ->setPosition(board->contentSize().at(0.5f, 0.5f));
}

BasSpriteButton* HangingBoard::addLeftButton(const std::string& key, ClickCB onClick) {
    return addChild(themedButton(key, std::move(onClick), kButtonScale),
                    Place().left(kButtonSide).bottom(kButtonBottom));
}

BasSpriteButton* HangingBoard::addRightButton(const std::string& key, ClickCB onClick) {
    return addChild(themedButton(key, std::move(onClick), kButtonScale),
                    Place().right(kButtonSide).bottom(kButtonBottom));
}
