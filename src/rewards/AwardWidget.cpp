#include "rewards/AwardWidget.h"

#include "core/SoundMgr.h"
#include "data/GateMgr.h"
#include "dialogs/Mermaid.h"
#include "engine/action/Actions.h"
#include "engine/action/Easing.h"
#include "engine/base/Strings.h"
#include "engine/drawing/SpriteFrameCache.h"
#include "rewards/DailyGift.h"
#include "rewards/Fanfare.h"
#include "rewards/Titles.h"

using namespace engine;
using namespace uilib;

namespace {

/// The rows' bottom edges on the board, and the middle column.
constexpr float kUpperRow = 260;
constexpr float kLowerRow = 140;
constexpr float kMiddle = 0.5f;
/// The show stands between the two rows' middle boxes: a plate any larger would cover them.
constexpr float kPlateScale = 0.7f;
constexpr float kShowHeight = 220;
/// The prize's icon on the plate, above the show's middle, as a share of the plate's height.
constexpr float kIconOnPlate = 0.18f;
/// The show's own depth on the board: a prize flying to it is added before it, and so goes under
/// the opened box and under the plate.
constexpr int kShowZ = 100;
constexpr float kFlightSeconds = 0.35f;
/// While a prize is shown over the lower row's middle box, that box fades away, so that the prize
/// stands on no box but the one it came out of: half seen through the prize, it read as a broken
/// box. It still answers a tap, and comes back when the prize has gone.
constexpr int kCoveredOpacity = 0;
constexpr float kClearingSeconds = 0.2f;

}  // namespace

AwardWidget::AwardWidget(BasWidget* parent, int day)
    : ModalDialog(parent, {.veil = veil::kGift}),
      m_day(day),
      m_drawsLeft(DailyGift::drawsOnDay(day)) {
    board()->addTitle(title::kDailyGift);
    board()->addChild(themedPicture("awardinfo"), Place().horizontal(0.5f).bottom(40));
    addDrawsLeftSign();
    addBoxes();
    mermaid::add(this, mermaid::Side::Left, "logincon", {.brisk = true});
    board()->addRightButton("okbutton", {this, [this] { close(); }});
}

void AwardWidget::addDrawsLeftSign() {
    auto* sign =
        board()->addChild(themedPicture("awardlefttime"), Place().horizontal(0.5f).bottom(370));
    m_drawsLeftLabel = sign->node()->addChild(make<BitmapLabel>(concat(m_drawsLeft), font::kBig));
    m_drawsLeftLabel->setPosition({128, 17});
    m_drawsLeftLabel->setScale(0.5f);
}

void AwardWidget::addBoxes() {
    for (const float bottom : {kUpperRow, kLowerRow}) {
        for (const float horizontal : {0.25f, kMiddle, 0.75f}) {
            auto* holder = board()->addChild(picture("smallframe.png", 0.8f),
                                             Place().horizontal(horizontal).bottom(bottom));
            holder->node()->setVisible(false);
            auto* box = holder->addChild(
                pictureButton("giftbox1.png", {this, &AwardWidget::onButtonClicked}),
                Place().centered());
            if (bottom == kLowerRow && horizontal == kMiddle) m_coveredBox = box->face();
        }
    }
}

void AwardWidget::onButtonClicked(const Click& click) {
    if (m_giftShow) {
        m_giftShow->removeFromParent();
        onShowGiftFinished();
    }
    playThrottled(SoundId::Buy);
    if (m_drawsLeft == 0) return;
    m_drawsLeftLabel->setText(concat(--m_drawsLeft));
    const Point spot = click.sender->toWorld(click.sender->contentSize().center());
    click.sender->removeFromParent();

    const DailyGift gift = DailyGift::draw(m_day);
    gift.credit();
    logins().setTodayAsLastLogin();
    addFlight(gift.icon(), spot);
    m_giftShow =
        showPrize(board(), gift.icon(), gift.amount,
                  {.font = font::kBig, .onFinished = {this, &AwardWidget::onShowGiftFinished}},
                  kShowHeight, kPlateScale);
    // The tapped box stands opened where it was, for as long as its prize is shown.
    Node* opened = m_giftShow->addChild(Sprite::fromFrame("giftopen.png"), -1);
    opened->setPosition(m_giftShow->parent()->toLocal(spot) - m_giftShow->position());
    setCoveredBoxClear(true);
}

// The prize flies up out of the opened box, from under its rim, to its place on the plate.
void AwardWidget::addFlight(const std::string& icon, Point from) {
    Node* surface = board()->node();
    const SpriteFramePtr plate = spriteFrames().find("prizeplate.png");
    const float plateHeight = plate ? plate->size.height : 0;
    const Point onPlate{surface->contentSize().width / 2,
                        kShowHeight + plateHeight * kPlateScale * kIconOnPlate};
    Sprite* flier = surface->addChild(Sprite::fromFrame(icon), kShowZ);
    flier->setPosition(surface->toLocal(from));
    flier->run(sequence(eased(ease::out(2), moveTo(kFlightSeconds, onPlate)), removeSelf()));
}

void AwardWidget::setCoveredBoxClear(bool clear) {
    if (!m_coveredBox) return;
    m_coveredBox->stopAllActions();
    m_coveredBox->run(fadeTo(kClearingSeconds, clear ? kCoveredOpacity : 255));
}

void AwardWidget::onShowGiftFinished() {
    setCoveredBoxClear(false);
    if (m_drawsLeft == 0) close();
}
