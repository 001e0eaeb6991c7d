#include "dialogs/Mermaid.h"

#include <algorithm>

#include "core/Resources.h"
#include "core/SoundMgr.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/drawing/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "ui/Widgets.h"

using namespace engine;
using namespace uilib;

namespace mermaid {
namespace {

constexpr int kRightSidePercent = 60;
constexpr int kSmallTalkCount = 3;
constexpr Point kSpeechCenter{85, 85};
/// Between her bubble and the board it keeps clear of, and between it and the view's edge.
constexpr float kGap = 8;
constexpr float kEdgeInset = 6;
/// How far down the balances, or a button, in a top corner of a dialog reach.
constexpr float kCornerDepth = 138;
/// Beside the board, her bubble is drawn no smaller than this, or it would be hard to read.
constexpr float kLeastBubbleScale = 0.85f;
/// Her head tucks this far under the tail of a bubble that hangs below a taken corner.
constexpr float kHeadUnderTail = 12;
/// In a 4:3 view she stands smaller, so that the board need not shrink as far to make room.
constexpr float kNarrowShrink = 0.15f;
/// Where the board moves over for her, she stands in front of its near edge, her waving hand and
/// her tail over its frame, so that the two read as one group rather than as neighbours.
constexpr float kOverFrame = 16;

/// From 0 in a 3:2 view to 1 in a 4:3 one.
float narrowness() {
    return viewNarrowness(3.0f / 2, 4.0f / 3);
}

Size frameSize(const char* name) {
    const SpriteFramePtr frame = spriteFrames().find(name);
    return frame ? frame->size : Size{};
}

/// The strip beside the board that she and her bubble need, to stand clear of its frame.
float roomNeeded() {
    return frameSize("chatbg.png").width * kLeastBubbleScale + kGap;
}

/// The scale at which her bubble fits in a strip of `room` beside the board.
float bubbleScale(float room) {
    const float width = std::max(1.0f, frameSize("chatbg.png").width);
    return std::clamp((room - kGap - kEdgeInset) / width, kLeastBubbleScale, 1.0f);
}

// Both pictures are drawn for the right side.

float figureScale() {
    return 1 - kNarrowShrink * narrowness();
}

BasWidget* addFigure(BasWidget* dialog, bool left, float inset, const Style& style, float top) {
    Sprite* figure = Sprite::fromFrame("mermaid.png");
    figure->setFlipX(left);
    figure->addChild(Sprite::fromFrame("mermaidglow.png"), -1)
        ->setPosition(figure->contentSize().at(0.5f, 0.5f));
    Place place = left ? Place().left(inset) : Place().right(inset);
    BasWidget* wrapper = dialog->addChild(wrap(figure, figureScale()),
                                          top > 0 ? place.top(top) : place.vertical(0.5f));
    wrapper->setMoveIn(left ? MoveKind::Left : MoveKind::Right,
                       {.duration = style.brisk ? 0.2f : 0.5f, .startDelay = 0.5f});
    return wrapper;
}

BasWidget* addBubble(BasWidget* dialog, bool left, const std::string& speechKey, const Style& style,
                     float scale, float top) {
    Sprite* bubble = Sprite::fromFrame("chatbg.png");
    bubble->setFlipX(left);
    bubble->addChild(themeSprite(speechKey))->setPosition(kSpeechCenter);
    Place place = left ? Place().left(kEdgeInset) : Place().right(kEdgeInset);
    // Dropping in to hang below the balances, it passes behind them, so that they never go unread.
    BasWidget* wrapper = dialog->addChild(wrap(bubble, scale), place.top(top));
    wrapper->setMoveIn(MoveKind::Top, {.duration = style.brisk ? 0.25f : 0.5f, .startDelay = 0.7f});
    return wrapper;
}

}  // namespace

Figures add(ModalDialog* dialog, Side side, const std::string& speechKey, const Style& style) {
    if (!style.silent) playEffect(SoundId::Mermaid);
    const bool left = side == Side::Left;
    const ModalDialog::Beside beside = dialog->standBeside(
        left, roomNeeded(), frameSize("mermaid.png").width * figureScale(), kOverFrame);
    const float scale = bubbleScale(beside.room);
    // A bubble whose corner is taken hangs below what takes it, and she below it.
    const bool cornerTaken = style.cornerTaken || (left && style.clearOfBalances);
    const float bubbleTop = cornerTaken ? kCornerDepth : 0;
    const float bubbleBottom = bubbleTop + frameSize("chatbg.png").height * scale;
    const bool speaks = !speechKey.empty();
    Figures figures{addFigure(dialog, left, style.inset + beside.inset, style,
                              speaks && bubbleTop > 0 ? bubbleBottom - kHeadUnderTail : 0)};
    if (speaks) {
        figures.bubble = addBubble(dialog, left, speechKey, style, scale, bubbleTop);
    }
    return figures;
}

bool isCramped() {
    return narrowness() > 0.2f;
}

Side drawSide() {
    return randomBelow(100) < kRightSidePercent ? Side::Right : Side::Left;
}

std::string drawSmallTalk(int first) {
    return concat("mermaid", first + randomBelow(kSmallTalkCount));
}

std::string drawBattleCry() {
    return randomBelow(100) > 50 ? "gogo" : "cometocombat";
}

}  // namespace mermaid
