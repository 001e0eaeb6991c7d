#include "frontend/pages/GpInfoWidget.h"

#include <algorithm>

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
/// Where each row's strip begins, left of the captions' icons.
constexpr float kStripLeft = -8;
/// The figures are drawn a little larger than the font, on plaques of wood that fit them.
constexpr float kFigureScale = 1.1f;
constexpr float kPlaqueMargin = 11;
/// The plaque of a single digit still reads as a plaque.
constexpr float kPlaqueLeast = 36;
/// The quill in the board's bare lower corner, clear of the OK button.
constexpr float kDeskLeft = 60;
constexpr float kDeskBottom = 34;

/// A plaque from just left of the figure at `place` to a margin past its end, behind it: two
/// mirrored ends and a plank stretched between them, which overlaps them so that no seam shows.
void addPlaque(Node* captions, Point place, float figureWidth) {
    const float left = place.x - kPlaqueMargin;
    const float right = left + std::max(figureWidth + 2 * kPlaqueMargin, kPlaqueLeast);
    // The ends are drawn over the plank.
    auto* run = captions->addChild(Sprite::fromFrame("logplaquerun.png"), -1);
    auto* start = captions->addChild(Sprite::fromFrame("logplaqueend.png"), -1);
    auto* end = captions->addChild(Sprite::fromFrame("logplaqueend.png"), -1);
    const float endWidth = start->contentSize().width;
    start->setAnchorPoint(anchor::kLeft);
    start->setPosition({left, place.y});
    end->setFlipX(true);
    end->setAnchorPoint(anchor::kRight);
    end->setPosition({right, place.y});
    run->setAnchorPoint(anchor::kLeft);
    run->setPosition({left + endWidth - 1, place.y});
    run->setScaleX((right - left - 2 * endWidth + 2) / run->contentSize().width);
}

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
        Node* strip = captions->addChild(Sprite::fromFrame("logrow.png"), -2);
        strip->setAnchorPoint(anchor::kLeft);
        strip->setPosition({kStripLeft, place.y});
        Node* label = captions->addChild(make<BitmapLabel>(concat(number), font::kBulletNum));
        label->setAnchorPoint(anchor::kLeft);
        label->setPosition(place);
        label->setScale(kFigureScale);
        addPlaque(captions, place, label->contentSize().width * kFigureScale);
        place.y -= kRowHeight;
    }
    board()->addChild(picture("boardquill.png"), Place().left(kDeskLeft).bottom(kDeskBottom));
    mermaid::add(this, mermaid::Side::Left, mermaid::drawBattleCry(), {.brisk = true});
}
