#include "battle/dialogs/ReviveWidget.h"

#include "battle/BattleMap.h"
#include "battle/NpcTasker.h"
#include "battle/hud/WoodTag.h"
#include "core/Resources.h"
#include "core/SysHelper.h"
#include "data/GateMgr.h"
#include "dialogs/Mermaid.h"
#include "engine/base/Strings.h"
#include "engine/text/BitmapLabel.h"
#include "ui/Widgets.h"

using namespace engine;
using namespace uilib;

namespace {

constexpr int kTitleString = 30;
constexpr Color kNumberColor{255, 220, 70};
/// The stopwatch beside the countdown's figure, right of it and a little smaller than it.
constexpr Point kWatchOffset{30, 2};
constexpr float kWatchScale = 0.6f;
constexpr char kVideoSlot[] = "9";
/// The bombs' count stands small in the card's corner, on the pale sky of the icon's card: on a
/// wooden tag, as the ammunition's counts are, it reads as a figure instead of a gold smudge. In
/// the label's own units, which the card draws at a fifth of their size.
constexpr float kCountTagMargin = 14;
constexpr float kCountTagPadding = 4;
constexpr WeaponRange kRewardBombs{weapon::kCocoBoom, weapon::kSnowGlobe};
/// The cheering stamp stands this far in from the board's side, level with the headline, and the
/// headline, smaller if it must be, leaves it air between them.
constexpr float kStampSide = 80;
constexpr float kStampAir = 38;

/// The part of its picture that a sprite draws, in its own units.
Rect drawnPart(const Sprite& sprite) {
    return sprite.frame() ? sprite.frame()->place : Rect{{}, sprite.contentSize()};
}

}  // namespace

ReviveWidget::ReviveWidget(BasWidget* parent, WeaponId loadoutBomb)
    : GoldHasWidget(parent, {.veil = veil::kBattle, .openSound = SoundId::Cheer}),
      m_bombType(kRewardBombs.contains(loadoutBomb) ? loadoutBomb : kRewardBombs.first) {
    addTitle();
    Sprite* stamp = themeSprite("geilibu");
    addReward(*stamp);
    addMermaid(stamp);
    board()->addChild(themedButton("videoclip", {this, &ReviveWidget::onVideoReviveClicked}),
                      Place().at(0.8f, 0.59f));
    board()->addRightButton("buybutton", {this, &ReviveWidget::onGoClicked});
    board()->addLeftButton("closebutton", {this, &ReviveWidget::onQuitClicked});
    startCountdown();
}

void ReviveWidget::addTitle() {
    const Node* title = board()->addTitle(kTitleString);
    const Point place = title->position() + Point{isChinese() ? 43 : 65, 0};
    // A stopwatch beside the figure, so that "Revive 9" does not read as a name.
    put(*title->parent(), Sprite::fromFrame("countdown.png"), place + kWatchOffset)
        ->setScale(kWatchScale);
    m_timeLabel = put(*title->parent(), make<BitmapLabel>("", font::kBig), place);
    m_timeLabel->setColor(kNumberColor);
    m_timeLabel->setScale(0.5f);
}

void ReviveWidget::addReward(const Sprite& stamp) {
    const auto centred = [] { return Place().horizontal(0.5f); };
    board()->addChild(themedPicture("reviveinfo"), centred().bottom(78));
    auto* frame = board()->addChild(picture("smallframe.png", 0.71f), centred().bottom(120));
    frame->addChild(picture(GameCoreStatus::getWeaponIcon(m_bombType)), Place().centered());

    auto* count = make<BitmapLabel>(concat("x", kBombCount), font::kBig);
    count->setColor(kNumberColor);
    const Size words = count->contentSize();
    woodTag::putBehind(*count, Rect{{}, words}, kCountTagMargin, words.height + kCountTagPadding,
                       -1);
    frame->addChild(wrap(count, 0.3f), Place().right(10).bottom(8));

    auto* caption =
        board()->addChild(themedPicture("reviviesendinfo", 0.8f), centred().above(frame, 10));
    Sprite* headline = themeSprite("revivetip");
    // Measured by what the pictures hold, on either side of the board.
    const Rect lines = drawnPart(*headline);
    const float halfWords = std::max(lines.right() - headline->contentSize().width / 2,
                                     headline->contentSize().width / 2 - lines.left());
    const Rect stampDrawn = drawnPart(stamp);
    const float stampInset =
        kStampSide + std::max(stamp.contentSize().width - stampDrawn.left(), stampDrawn.right());
    const float room = board()->nodeSize().width / 2 - stampInset - kStampAir;
    board()->addChild(wrap(headline, std::min(1.0f, room / halfWords)),
                      centred().above(caption, 20));
}

void ReviveWidget::addMermaid(Sprite* cheer) {
    const bool drawnRight = mermaid::drawSide() == mermaid::Side::Right;
    const std::string line = drawnRight ? mermaid::drawSmallTalk() : "gogo";
    // In a narrow view she stands under the balances, on the side they take anyway: beside her on
    // the right, the board would have to shrink past both, to small words on bare parchment.
    const bool right = drawnRight && !mermaid::isCramped();
    mermaid::add(this, right ? mermaid::Side::Right : mermaid::Side::Left, line,
                 {.clearOfBalances = true});

    if (right) cheer->setRotation(-mermaid::kSignTilt);
    Place place = right ? Place().left(kStampSide) : Place().right(kStampSide);
    board()
        ->addChild(wrap(cheer), place.vertical(0.35f))
        ->setMoveIn(MoveKind::Zoom, mermaid::kSignPopUp);
}

void ReviveWidget::startCountdown() {
    schedule("countdown", {.interval = 1}, [this] { updateTime(); });
}

void ReviveWidget::updateTime() {
    if (--m_timeLeft < 0) return onQuitClicked();
    m_timeLabel->setText(concat(m_timeLeft));
}

void ReviveWidget::onGoClicked() {
    if (!wallet().hasCoin(kPrice)) {
        unschedule("countdown");
        setEnabled(false);
        return showNoCoin();
    }
    if (!close(CloseCode::Revived)) return;
    wallet().buyCoin(-kPrice);
    wallet().buyGold(0);
    arsenal().addBomb(m_bombType, kBombCount);
    if (SysHelper::isAnalyticsOn() && waves().isStoryMode()) {
        SysHelper::getInstance()->purchaseItem(concat("Revive in gate:", waves().getGateId()), 1,
                                               kPrice);
    }
}

void ReviveWidget::noCoinFinished() {
    if (isClosing()) return;
    setEnabled(true);
    startCountdown();
}

void ReviveWidget::onVideoReviveClicked() {
    SysHelper::getInstance()->setFullScreenCB({this, &ReviveWidget::onVideoReviveCB});
    SysHelper::getInstance()->showFullScreenAds(kVideoSlot);
}

void ReviveWidget::onVideoReviveCB(int result) {
    if (result == SysHelper::kVideoWatched) close(CloseCode::Revived);
}

void ReviveWidget::onClosing() {
    unschedule("countdown");
    SysHelper::getInstance()->setFullScreenCB(nullptr);
}
