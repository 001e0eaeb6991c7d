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
/// The figures are drawn larger than the font, each on a plaque of wood that runs from just before
/// it to near the end of its row's strip: a column of tallies that fills the rows, whose right
/// third would otherwise lie bare beside a small counter.
constexpr float kFigureScale = 1.2f;
constexpr float kPlaqueMargin = 16;
/// Between the plaque's end and the end of its row's strip.
constexpr float kPlaqueShortOfStrip = 12;
/// The quill in the board's bare lower corner, clear of the OK button.
constexpr float kDeskLeft = 60;
constexpr float kDeskBottom = 34;

/// A plaque from just left of the figure at `place` to `reach`, or to a margin past the figure if
/// it is longer, behind it: two mirrored ends and a plank stretched between them, which overlaps
/// them so that no seam shows.
void addPlaque(Node* captions, Point place, float figureWidth, float reach) {
    const float left = place.x - kPlaqueMargin;
    const float right = std::max(left + figureWidth + 2 * kPlaqueMargin, reach);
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
        const float stripEnd = kStripLeft + strip->contentSize().width;
        addPlaque(captions, place, label->contentSize().width * kFigureScale,
                  stripEnd - kPlaqueShortOfStrip);
        place.y -= kRowHeight;
    }
    board()->addChild(picture("boardquill.png"), Place().left(kDeskLeft).bottom(kDeskBottom));
    mermaid::add(this, mermaid::Side::Left, mermaid::drawBattleCry(), {.brisk = true});
}
