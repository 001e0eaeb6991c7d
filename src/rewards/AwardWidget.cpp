#include "rewards/AwardWidget.h"

#include "core/SoundMgr.h"
#include "data/GateMgr.h"
#include "dialogs/Mermaid.h"
#include "engine/base/Strings.h"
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
            holder->addChild(pictureButton("giftbox1.png", {this, &AwardWidget::onButtonClicked}),
                             Place().centered());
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
    m_giftShow =
        showPrize(board(), gift.icon(), gift.amount,
                  {.font = font::kBig, .onFinished = {this, &AwardWidget::onShowGiftFinished}}, 220,
                  kPlateScale);
    // The tapped box stands opened where it was, for as long as its prize is shown.
    Node* opened = m_giftShow->addChild(Sprite::fromFrame("giftopen.png"), -1);
    opened->setPosition(m_giftShow->parent()->toLocal(spot) - m_giftShow->position());
}

void AwardWidget::onShowGiftFinished() {
    if (m_drawsLeft == 0) close();
}
