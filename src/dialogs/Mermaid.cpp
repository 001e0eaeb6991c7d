#include "dialogs/Mermaid.h"

#include "core/Resources.h"
#include "core/SoundMgr.h"
#include "dialogs/HangingBoard.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/drawing/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "ui/BasUiNode.h"
#include "ui/Widgets.h"

using namespace engine;
using namespace uilib;

namespace mermaid {
namespace {

constexpr int kRightSidePercent = 60;
constexpr int kSmallTalkCount = 3;
constexpr Point kSpeechCenter{85, 85};
/// Between her bubble and the balances or the board it keeps clear of.
constexpr float kGap = 8;
/// Where there is no room for her bubble between the balances and the board's title, she says
/// nothing and the balances may reach as far as this, which their plate covers.
constexpr float kQuietBalancesReach = 140;
/// How far down the balances, or a button, in a top corner of a dialog reach.
constexpr float kCornerDepth = 138;
/// Beside the board, her bubble is drawn no smaller than this, or it would be hard to read.
constexpr float kLeastBubbleScale = 0.85f;
/// Her head tucks this far under the tail of a bubble that hangs below a taken corner.
constexpr float kHeadUnderTail = 12;
/// In a 4:3 view she stands smaller, so that the buttons near the board's edge show past her.
constexpr float kNarrowShrink = 0.15f;

/// From 0 in a 3:2 view to 1 in a 4:3 one, where she and her bubble move out to the edge to keep
/// clear of the board's title and content.
float narrowness() {
    constexpr float kWide = 3.0f / 2;
    constexpr float kNarrow = 4.0f / 3;
    return std::clamp((kWide - viewSize().width / viewSize().height) / (kWide - kNarrow), 0.0f,
                      1.0f);
}

Size frameSize(const char* name) {
    const SpriteFramePtr frame = spriteFrames().find(name);
    return frame ? frame->size : Size{};
}

/// A margin from the view's edge, moved out towards the edge as far as it takes for a bubble of
/// `width` to stay clear of the title plate in the middle of a board's top.
float clearOfTitle(float margin, float width) {
    constexpr float kTitleGap = 10;
    constexpr float kLeastMargin = 6;
    const float plateWidth = frameSize("titlepanel2.png").width;
    const float viewWidth = BasUiNode::kDesignHeight * viewSize().width / viewSize().height;
    const float room = (viewWidth - plateWidth) / 2 - kTitleGap - width;
    return std::max(kLeastMargin, std::min(margin, room));
}

/// The scale at which her bubble fits in the strip beside the board; 0 where it would be too
/// small, and she leans over the board instead.
float besideScale() {
    const float room = HangingBoard::roomBeside() - kGap;
    const float scale = std::min(1.0f, room / std::max(1.0f, frameSize("chatbg.png").width));
    return scale >= kLeastBubbleScale ? scale : 0;
}

/// Where a bubble that leans over the board starts, from the left edge.
float leftMarginOverBoard(bool clearOfBalances) {
    return clearOfBalances ? 145 - 30 * narrowness() : 100 - 65 * narrowness();
}

// Both pictures are drawn for the right side.

void addFigure(BasWidget* dialog, bool left, const Style& style, float top) {
    Sprite* figure = Sprite::fromFrame("mermaid.png");
    figure->setFlipX(left);
    const bool beside = besideScale() > 0;
    Place place = left ? Place().left(style.inset - (beside ? 0 : 12 * narrowness()))
                       : Place().right(style.inset + (beside ? 0 : 40 * (1 - narrowness())));
    dialog
        ->addChild(wrap(figure, 1 - kNarrowShrink * narrowness()),
                   top > 0 ? place.top(top) : place.vertical(0.5f))
        ->setMoveIn(left ? MoveKind::Left : MoveKind::Right,
                    {.duration = style.brisk ? 0.2f : 0.5f, .startDelay = 0.5f});
}

void addBubble(BasWidget* dialog, bool left, const std::string& speechKey, const Style& style,
               float top) {
    Sprite* bubble = Sprite::fromFrame("chatbg.png");
    bubble->setFlipX(left);
    bubble->addChild(themeSprite(speechKey))->setPosition(kSpeechCenter);
    const float width = bubble->contentSize().width;
    const float scale = besideScale();
    Place place = scale > 0 ? (left ? Place().left() : Place().right())
                  : left    ? Place().left(style.clearOfBalances
                                               ? leftMarginOverBoard(true)
                                               : clearOfTitle(leftMarginOverBoard(false), width))
                            : Place().right(clearOfTitle(140 - 95 * narrowness(), width));
    dialog->addChild(wrap(bubble, scale > 0 ? scale : 1), place.top(top))
        ->setMoveIn(MoveKind::Top, {.duration = style.brisk ? 0.25f : 0.5f, .startDelay = 0.7f});
}

}  // namespace

void add(BasWidget* dialog, Side side, const std::string& speechKey, const Style& style) {
    if (!style.silent) playEffect(SoundId::Mermaid);
    const bool left = side == Side::Left;
    const bool hidesBalances = left && style.clearOfBalances && isCramped();
    const bool speaks = !speechKey.empty() && !hidesBalances;
    // Beside the board, a bubble whose corner is taken hangs below what takes it, and she below it.
    const float scale = besideScale();
    const bool cornerTaken = style.cornerTaken || (left && style.clearOfBalances);
    const float bubbleTop = cornerTaken && scale > 0 ? kCornerDepth : 0;
    const float bubbleBottom = bubbleTop + frameSize("chatbg.png").height * scale;
    addFigure(dialog, left, style, speaks && bubbleTop > 0 ? bubbleBottom - kHeadUnderTail : 0);
    if (speaks) addBubble(dialog, left, speechKey, style, bubbleTop);
}

float balancesReach() {
    if (besideScale() > 0) return HangingBoard::roomBeside() - kGap;
    return isCramped() ? kQuietBalancesReach : leftMarginOverBoard(true) - kGap;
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
