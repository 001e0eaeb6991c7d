#include "dialogs/Banners.h"

#include <algorithm>
#include <cmath>

#include "engine/action/Actions.h"
#include "engine/base/Strings.h"
#include "engine/text/BitmapLabel.h"

using namespace engine;

namespace {

constexpr float kSlideSeconds = 0.3f;
constexpr int kHalfOpacity = 100;
constexpr float kSpreadSeconds = 0.2f;

/// How far the shade under a picture's words reaches, as shares of the picture's width and height:
/// its soft rim lies beyond them, its dark middle behind them.
constexpr float kShadeWidth = 1.3f;
constexpr float kShadeHeight = 1.8f;
/// How far in from the edge of what it gives way to the shade fades in.
constexpr float kShadeFeather = 8;

constexpr int kRewardZ = 100;
constexpr float kFoldSeconds = 0.2f;
constexpr float kRewardHold = 2.5f;
constexpr Point kAmountStart{0, -42};
constexpr float kAmountRise = 18;
constexpr float kAmountScale = 0.5f;
/// How much of a round face's width the amount may take, and how far it keeps from the face's rim.
constexpr float kFaceWidth = 1.6f;
constexpr float kFaceMargin = 3;
constexpr Color kAmountColor{248, 215, 80};

/// `side` is -1 for the left half and 1 for the right.
void slideHalf(Node* parent, Point center, const BannerStyle& style, float side, Action arrival) {
    Sprite* half = Sprite::fromFrame(side < 0 ? "effectbg_1.png" : "effectbg_2.png");
    parent->addChild(half, style.z);
    half->setAnchorPoint(side < 0 ? anchor::kRight : anchor::kLeft);
    half->setOpacity(kHalfOpacity);
    half->setPosition(center + Point{style.distance * side, 0});
    Action slide = moveTo(kSlideSeconds, center);
    if (style.easeIn) slide = eased(ease::in(2), std::move(slide));
    half->run(sequence(std::move(slide), std::move(arrival), removeSelf()));
}

void showWhole(Node* parent, Point center, const BannerStyle& style) {
    Sprite* whole = parent->addChild(Sprite::fromFrame("effectbg.png"), style.z);
    whole->setPosition(center);
    if (style.hold == kForever) return;
    whole->run(
        sequence(delay(style.hold),
                 together(scaleTo(kSpreadSeconds, style.spread, 1.2f), fadeOut(kSpreadSeconds)),
                 removeSelf()));
}

Node* risingAmount(int amount, const RewardStyle& style) {
    auto* label = make<BitmapLabel>(concat("+", amount), style.font);
    label->setColor(kAmountColor);
    label->setSkew(10, 0);
    label->setScale(kAmountScale);
    Point start = kAmountStart;
    float rise = kAmountRise;
    if (style.face > 0) {
        // Within the face's width, its lower corners on the face, and its top at most at the
        // middle, under the prize.
        const Size own = label->contentSize();
        const float inset = style.face - kFaceMargin;
        if (own.width > 0) label->setScale(std::min(kAmountScale, kFaceWidth * inset / own.width));
        const Size size = own * label->scaleX();
        const float halfWidth = std::min(size.width / 2, inset);
        const float lowest = std::sqrt(inset * inset - halfWidth * halfWidth);
        start.y = std::max(start.y, size.height / 2 - lowest);
        rise = std::clamp(-start.y - size.height / 2, 0.0f, rise);
    }
    label->setPosition(start);
    label->run(sequence(moveBy(style.riseSeconds, {0, rise}), fadeOut(1)));
    return label;
}

}  // namespace

void showSplitBanner(Node* parent, Point center, const BannerStyle& style) {
    slideHalf(parent, center, style, -1, call([=] { showWhole(parent, center, style); }));
    slideHalf(parent, center, style, 1, nullptr);
}

Node* shadeWords(Node* words, Action fading, std::function<Glass::GiveWay()> giveWay,
                 std::function<Glass::GiveWay()> wholly) {
    Sprite* shade = Sprite::fromFrame("wordshade.png");
    const Size covered = words->contentSize();
    const Size own = shade->contentSize();
    shade->setScale(kShadeWidth * covered.width / own.width,
                    kShadeHeight * covered.height / own.height);
    shade->setPosition(covered.center());
    shade->setOpacity(0);
    shade->run(std::move(fading));
    if (!giveWay) return words->addChild(shade, -1);
    Node* holder = words;
    if (wholly) {
        auto* outer = words->addChild(make<Glass>(), -1);
        outer->setFeather(kShadeFeather);
        outer->setGiveWay(std::move(wholly));
        holder = outer;
    }
    auto* glass = holder->addChild(make<Glass>(), -1);
    glass->setFeather(kShadeFeather);
    glass->setGiveWay(std::move(giveWay));
    return glass->addChild(shade);
}

Node* showReward(Node* parent, Point center, Node* icon, int amount, const RewardStyle& style) {
    showSplitBanner(parent, center);
    Node* show = parent->addChild(make<Node>(), kRewardZ);
    show->setPosition(center);
    show->setScaleY(0.1f);
    show->addChild(icon);
    show->addChild(risingAmount(amount, style));
    show->run(sequence(scaleTo(kFoldSeconds, 1), delay(kRewardHold),
                       scaleTo(kFoldSeconds, 1, style.foldedScale), call(style.onFinished),
                       removeSelf()));
    return show;
}
