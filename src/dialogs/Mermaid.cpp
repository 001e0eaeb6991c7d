#include "dialogs/Mermaid.h"

#include "core/Resources.h"
#include "core/SoundMgr.h"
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
/// Between her bubble and the balances it keeps clear of.
constexpr float kBalancesGap = 8;
/// Where there is no room for her bubble between the balances and the board's title, she says
/// nothing and the balances may reach as far as this.
constexpr float kQuietBalancesReach = 190;

/// From 0 in a 3:2 view to 1 in a 4:3 one, where she and her bubble move out to the edge to keep
/// clear of the board's title and content.
float narrowness() {
    constexpr float kWide = 3.0f / 2;
    constexpr float kNarrow = 4.0f / 3;
    return std::clamp((kWide - viewSize().width / viewSize().height) / (kWide - kNarrow), 0.0f,
                      1.0f);
}

/// A margin from the view's edge, moved out towards the edge as far as it takes for a bubble of
/// `width` to stay clear of the title plate in the middle of a board's top.
float clearOfTitle(float margin, float width) {
    constexpr float kGap = 10;
    constexpr float kLeastMargin = 6;
    const SpriteFramePtr plate = spriteFrames().find("titlepanel2.png");
    const float plateWidth = plate ? plate->size.width : 0;
    const float viewWidth = BasUiNode::kDesignHeight * viewSize().width / viewSize().height;
    const float room = (viewWidth - plateWidth) / 2 - kGap - width;
    return std::max(kLeastMargin, std::min(margin, room));
}

// Both pictures are drawn for the right side.

void addFigure(BasWidget* dialog, bool left, const Style& style) {
    Sprite* figure = Sprite::fromFrame("mermaid.png");
    figure->setFlipX(left);
    Place place = left ? Place().left(style.inset - 12 * narrowness())
                       : Place().right(style.inset + 40 * (1 - narrowness()));
    dialog->addChild(wrap(figure), place.vertical(0.5f))
        ->setMoveIn(left ? MoveKind::Left : MoveKind::Right,
                    {.duration = style.brisk ? 0.2f : 0.5f, .startDelay = 0.5f});
}

void addBubble(BasWidget* dialog, bool left, const std::string& speechKey, const Style& style) {
    Sprite* bubble = Sprite::fromFrame("chatbg.png");
    bubble->setFlipX(left);
    bubble->addChild(themeSprite(speechKey))->setPosition(kSpeechCenter);
    const float width = bubble->contentSize().width;
    const float leftMargin = style.clearOfBalances ? 145 - 30 * narrowness()
                                                   : clearOfTitle(100 - 65 * narrowness(), width);
    Place place = left ? Place().left(leftMargin)
                       : Place().right(clearOfTitle(140 - 95 * narrowness(), width));
    dialog->addChild(wrap(bubble), place.top())
        ->setMoveIn(MoveKind::Top, {.duration = style.brisk ? 0.25f : 0.5f, .startDelay = 0.7f});
}

}  // namespace

void add(BasWidget* dialog, Side side, const std::string& speechKey, const Style& style) {
    if (!style.silent) playEffect(SoundId::Mermaid);
    addFigure(dialog, side == Side::Left, style);
    const bool hidesBalances = side == Side::Left && style.clearOfBalances && isCramped();
    if (!speechKey.empty() && !hidesBalances) {
        addBubble(dialog, side == Side::Left, speechKey, style);
    }
}

float balancesReach() {
    return isCramped() ? kQuietBalancesReach : 145 - 30 * narrowness() - kBalancesGap;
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
