#include "shop/SellWidget.h"

#include <algorithm>

#include "data/GateMgr.h"
#include "engine/base/Strings.h"
#include "shop/Catalogue.h"
#include "shop/Lettering.h"
#include "shop/SalesTalk.h"
#include "shop/WeaponDisplay.h"

using namespace engine;
using namespace uilib;
using namespace shop;

namespace {

constexpr int kTitleString = 9;
constexpr int kExpired = -1;
constexpr char kClock[] = "clock";
constexpr Color kClockColor{0, 200, 0};
constexpr Currency kBrightGold{kGold.icon, {250, 250, 56}};
/// The digits' ink stands a little above the middle of their line.
constexpr float kStrokeMiddle = 0.45f;

std::string twoDigits(int number) {
    return concat(number < 10 ? "0" : "", number);
}

std::string clockText(int seconds) {
    seconds = std::max(seconds, 0);
    return concat(twoDigits(seconds / 60), ":", twoDigits(seconds % 60));
}

/// A price of nothing takes nothing off: the line of a currency that the weapon does not cost
/// stands quiet beside the one that it does.
constexpr int kNothingOpacity = 110;

/// Returns the number's widget.
BasNodeDelegateWidget* addAmount(HangingBoard* board, const Currency& currency, int amount,
                                 Place iconPlace, int opacity) {
    Sprite* iconSprite = Sprite::fromFrame(currency.icon);
    iconSprite->setOpacity(opacity);
    auto* icon = board->addChild(wrap(iconSprite), iconPlace);
    BitmapLabel* number = numberLabel(concat(amount), currency.color, 10);
    number->setOpacity(opacity);
    return board->addChild(wrap(number, 0.4f), beside(icon, 5));
}

/// The stroke spans the digits and no more: one that runs on past a single digit turns it into a
/// letter of its own ("-5-"), and it never reaches back over the currency's icon. Through a lone
/// "0" it would read as a letter too ("ø"), and strike out nothing: over a price of nothing it is
/// left clear.
void strikeThrough(BasNodeDelegateWidget* amount, bool nothing) {
    Sprite* line = Sprite::fromFrame("blackcross.png");
    if (nothing) line->setOpacity(0);
    const Size along{amount->nodeSize().width, line->contentSize().height};
    amount->addChild(make<BasNodeDelegateWidget>(line, along),
                     Place().left(0).vertical(kStrokeMiddle));
}

}  // namespace

SellWidget::SellWidget(BasWidget* parent, WeaponId id, int gateId)
    : WeaponOffer(parent, id, getWeaponCost(id).onSale(), kTitleString),
      m_gateId(gateId),
      m_timeLeft(std::max(arsenal().getWeaponHalfSellTimeLeft(id), kExpired)) {
    auto* display = make<WeaponDisplay>(board(), id, 200, buyListener());
    // The name hangs high enough to leave room for a taller case.
    display->addName(Place().bottom(390), 1.25f);
    display->heightenCase();
    addCountdown();
    addPrices(display);
    const bool left = addSalesTalk(this, true) == mermaid::Side::Left;
    // On her side the clock hangs low enough to stay out from under her bubble.
    board()->addChild(themedPicture("limittip"), left ? Place().left(100).vertical(0.32f)
                                                      : Place().right(100).vertical(0.35f));
    addCloseAndBuyButtons();
    startClock();
}

void SellWidget::addCountdown() {
    auto* warning =
        board()->addChild(themedPicture("costgone"), Place().horizontal(0.5f).bottom(35));
    auto* caption =
        board()->addChild(themedPicture("lefttime"), Place().horizontal(0.45f).above(warning, 8));
    m_timeLabel = numberLabel(clockText(m_timeLeft), kClockColor);
    board()->addChild(wrap(m_timeLabel, 0.35f), beside(caption, 2));
}

// The full prices, crossed out, stand left of the discount and the reduced ones right of it.
void SellWidget::addPrices(const TouchNode* display) {
    auto* discount = board()->addChild(themedPicture("selloff70txt"),
                                       Place().horizontal(0.5f).below(display, 50));
    for (Place side : {Place().leftOf(discount, -4), Place().rightOf(discount, 12)}) {
        board()->addChild(picture("saletag.png"), side.verticalOf(discount, 0.45f));
    }
    const auto addLine = [&](const Currency& currency, int full, int reduced, float height) {
        const int opacity = full == 0 ? kNothingOpacity : 255;
        BasNodeDelegateWidget* old =
            addAmount(board(), currency, full,
                      Place().leftOf(discount, 80).verticalOf(discount, height), opacity);
        strikeThrough(old, full == 0);
        addAmount(board(), currency, reduced,
                  Place().rightOf(discount, 20).verticalOf(discount, height), opacity);
    };
    const Price full = getWeaponCost(weaponId());
    addLine(kBrightGold, full.gold, price().gold, 0);
    addLine(kDiamonds, full.diamonds, price().diamonds, 0.9f);
}

void SellWidget::startClock() {
    schedule(kClock, {.interval = 1}, [this] { updateTime(); });
}

void SellWidget::stopClock() {
    unschedule(kClock);
}

void SellWidget::updateTime() {
    m_timeLeft = std::max(m_timeLeft - 1, kExpired);
    m_timeLabel->setText(clockText(m_timeLeft));
    if (m_timeLeft == kExpired) close();
}

void SellWidget::deliver() {
    arsenal().setWeaponUnlock(weaponId());
    reportPurchase(concat("Buy Weapon=", weaponId(), ",at=", m_gateId), 1, price().diamonds);
}

void SellWidget::onClosing() {
    WeaponOffer::onClosing();
    stopClock();
    arsenal().setWeaponHalfSellTimeLeft(weaponId(), m_timeLeft);
}
