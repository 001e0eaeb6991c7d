/*
 * Wraps a board picture as a widget and hangs its fittings on it. The first rope, the title plate
 * and the buttons are child widgets laid out by `Place`, while the added rope lengths, the title's
 * text and the shadow are placed by hand in the units of the picture they sit on. Only the added
 * rope lengths are remembered, so that they can be replaced.
 */
#include "dialogs/HangingBoard.h"

#include "core/Resources.h"
#include "engine/scene/Director.h"
#include "ui/BasUiNode.h"

using namespace engine;
using namespace uilib;

namespace {

/// How far the rope's lower end reaches down over the board.
constexpr float kRopeOverlap = 85;
/// One drawn length of rope: its twists repeat after it.
constexpr float kRopeLength = 96;
constexpr float kTitleHeight = 0.66f;
constexpr float kLargeTitleScale = 1.2f;

}  // namespace

HangingBoard::HangingBoard(const std::string& path)
    : BasNodeDelegateWidget(Sprite::fromFile(path)) {
    addChild(filePicture("vorgle/bg/rope.png"),
             Place().horizontal(0.5f).bottom(kParent, TOP, -kRopeOverlap));
}

// Lengths of the drawn rope, stacked end to end from the top of the one the board comes with.
void HangingBoard::lengthenRopes(float length) {
    for (Sprite* piece : m_ropeLengths) piece->removeFromParent();
    m_ropeLengths.clear();
    Node* board = node();
    const float top = board->contentSize().height + kRopeRise;
    // For a length of 200, pieces start at 0, 96 and 192: three to a side, 288 in all. A length of
    // 0 or less adds none and only clears the old ones.
    for (float below = 0; below < length; below += kRopeLength) {
        for (float side : {-kRopeSpread, kRopeSpread}) {
            Sprite* piece = board->addChild(Sprite::fromFrame("ropelength.png"), -1);
            piece->setAnchorPoint(anchor::kBottom);
            // Anchored at its bottom, each piece starts where the one below it stops, the first at
            // `kRopeRise` above the board's top.
            piece->setPosition(board->contentSize().at(0.5f, 0) + Point{side, top + below});
            m_ropeLengths.push_back(piece);
        }
    }
}

Sprite* HangingBoard::addTitlePlate(float topMargin) {
    Sprite* plate = Sprite::fromFrame("titlepanel2.png");
    addChild(wrap(plate), Place().horizontal(0.5f).top(topMargin));
    return plate;
}

BitmapLabel* HangingBoard::addTitle(int stringId, EnlargeTitle enlarge, float topMargin) {
    Sprite* plate = addTitlePlate(topMargin);
    auto* title = plate->addChild(make<BitmapLabel>(langString(stringId), font::kTitle));
    // The share is of the plate's own height, measured from its bottom.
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
