#include "shop/SalesTalk.h"

#include "core/NodeShake.h"
#include "engine/action/Actions.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"

using namespace engine;
using namespace uilib;

namespace shop {
namespace {

constexpr int kStickerCount = 3;
constexpr int kFarthestStart = 500;
/// What share of the drawn offset and turn it starts with, and how large.
constexpr float kStartNearness = 0.08f;
constexpr float kStartScale = 1.8f;

float drawStartOffset() {
    return static_cast<float>(kFarthestStart - randomBelow(2 * kFarthestStart));
}

float drawStartTurn() {
    const int sign = randomBelow(100) > 50 ? 1 : -1;
    return static_cast<float>(sign * (180 + randomBelow(180)));
}

// It drops onto its corner of the card from a little in front of it, with a short twist, and lands
// with a shudder. It starts near where it lands, so it never sweeps across the card's words and
// picture on its way.
void slapOn(Node* sticker, float restingAngle) {
    const float dx = drawStartOffset() * kStartNearness;
    const float dy = drawStartOffset() * kStartNearness;
    const float turn = restingAngle + (drawStartTurn() - restingAngle) * kStartNearness;
    sticker->setPosition(sticker->position() + Point{dx, dy});
    sticker->setScale(kStartScale);
    sticker->setOpacity(10);
    sticker->setRotation(turn);
    sticker->run(sequence(together(scaleTo(0.9f, 1), eased(ease::out(50), moveBy(1, {-dx, -dy})),
                                   fadeTo(0.9f, 200), rotateBy(0.9f, restingAngle - turn)),
                          NodeShake::create(0.2f, 5)));
}

}  // namespace

mermaid::Side addSalesTalk(ModalDialog* dialog, bool hasBalances) {
    const mermaid::Side side = mermaid::drawSide();
    const bool left = side == mermaid::Side::Left;
    mermaid::add(dialog, side, left ? mermaid::drawBattleCry() : mermaid::drawSmallTalk(),
                 {.clearOfBalances = hasBalances});

    auto* sticker = themedPicture(concat("weapontip", 1 + randomBelow(kStickerCount)));
    dialog->board()->addChild(sticker, Place().horizontal(left ? 0.75f : 0.25f).top(90));
    slapOn(sticker->node(), left ? mermaid::kSignTilt : 0);
    return side;
}

}  // namespace shop
