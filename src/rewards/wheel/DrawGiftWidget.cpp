/*
 * Runs the wheel as a loop: `addAward` offers a prize, a swipe pays and spins, `showResult`
 * announces the outcome, and `onResultTxtFadeout` grants a won prize and makes the next offer.
 * `m_spinning` holds from the paid swipe until that next offer stands, and blocks both another
 * spin and the close button meanwhile. `m_awardCount` counts the offers and decides how a spin is
 * paid for.
 */
#include "rewards/wheel/DrawGiftWidget.h"

#include "core/SoundMgr.h"
#include "data/GateMgr.h"
#include "dialogs/Banners.h"
#include "dialogs/Mermaid.h"
#include "engine/action/Actions.h"
#include "engine/base/Strings.h"
#include "rewards/Fanfare.h"
#include "rewards/Titles.h"
#include "rewards/wheel/PrizeDisplay.h"

using namespace engine;
using namespace uilib;

namespace {

constexpr int kResultZ = 100;

}  // namespace

// The mermaid's greeting takes the place of the opening sound.
DrawGiftWidget::DrawGiftWidget(BasWidget* parent)
    : GoldHasWidget(parent, {.veil = veil::kGift, .boardRise = 35, .openSound = std::nullopt}) {
    board()->addTitle(title::kLuckyWheel, EnlargeTitle::InChinese, 10);
    m_awardPanel = board()->addChild(make<BasWidget>(), Place().fill());
    mermaid::add(this, mermaid::Side::Left, "logincon", {.brisk = true, .clearOfBalances = true});
    // `setSpinning` hides this button, but a finger may already be on it when the wheel starts, so
    // the flag is tested here too.
    m_closeButton = board()->addRightButton("closebutton", {this, [this] {
                                                                if (!m_spinning) close();
                                                            }});
    m_plate = board()->addChild(
        make<TurnPlateNodeDelegate>(CallBackDef<Swipe>{this, &DrawGiftWidget::onFrameClicked}),
        Place().at(0.5f, 0.48f));
    // Fills the award panel and the plate, so both must exist by now.
    addAward();
    SoundMgr::getInstance()->playSoundBg(sounds::kBattleMusic.any());
}

void DrawGiftWidget::addAward() {
    m_awardPanel->delAllChild();
    // The first offer shows tip 1, later ones tip 2 or 3 at random.
    const int tip = ++m_awardCount == 1 ? 1 : 2 + randomBelow(2);
    m_awardPanel->addChild(themedPicture(concat("drawtip", tip)),
                           Place().horizontal(0.5f).bottom(80));
    m_prize = WheelPrize::draw(m_awardCount);
    addPrizeDisplay(m_awardPanel, m_prize);
    m_plate->showPrize(wedgePicture(m_prize));
}

void DrawGiftWidget::setSpinning(bool spinning) {
    m_spinning = spinning;
    m_plate->setCanTouch(!spinning);
    m_closeButton->setVisible(!spinning);
}

// A finger that was down before another one closed or spun the wheel is still released.
void DrawGiftWidget::onFrameClicked(Swipe swipe) {
    // Payment comes last because it takes the coins: a swipe refused for another reason must cost
    // nothing.
    if (m_spinning || !isEnabled() || !payForSpin()) return;
    setSpinning(true);
    m_plate->spin(swipe, {this, &DrawGiftWidget::showResult});
}

bool DrawGiftWidget::payForSpin() {
    // The spin on the first offer takes no coins; later ones cost `kSpinPrice`.
    if (m_awardCount == 1) {
        progress().clearSeqWonNum();
    } else if (wallet().hasCoin(kSpinPrice)) {
        wallet().buyCoin(-kSpinPrice);
        wallet().buyGold(0);
    } else {
        setEnabled(false);
        showNoCoin();
        return false;
    }
    return true;
}

void DrawGiftWidget::showResult(bool won) {
    if (won) {
        schedule("addParticle", {.interval = 0.3f, .repeat = 4, .delay = 0.1f},
                 [this] { addSparkles(this, anchoredSize()); });
    }
    const Point center = anchoredSize().center();
    showSplitBanner(this, center, {.hold = 1});
    Sprite* words = addChild(themeSprite(won ? "wonbigtxt" : "losebigtxt"), kResultZ);
    words->setPosition(center);
    words->run(sequence(delay(1), together(moveBy(1, {0, 80}), fadeOut(1)),
                        call([this, won] { onResultTxtFadeout(won); }), removeSelf()));
}

void DrawGiftWidget::onResultTxtFadeout(bool won) {
    // Must come before `addAward`, which overwrites `m_prize` with the next offer.
    if (won) m_prize.grant();
    addAward();
    m_awardPanel->layout(true);
    setSpinning(false);
}

void DrawGiftWidget::onClosed() {
    profile().saveUserInfo();
}
