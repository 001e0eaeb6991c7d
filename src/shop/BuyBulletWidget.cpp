/*
 * Builds the refill dialog for one weapon and delivers what the player chooses. The buy button's
 * path ends in `deliver`, the video's in `onClipCB`; both work out an amount and pass it to
 * `refill`, which adds the stock and reports it. Guns and pistols are refilled by the catalogue's
 * bullet amount, other items by small fixed counts.
 */
#include "shop/BuyBulletWidget.h"

#include "data/GateMgr.h"
#include "dialogs/Mermaid.h"
#include "engine/base/Strings.h"
#include "shop/Catalogue.h"
#include "shop/RewardVideo.h"
#include "shop/WeaponDisplay.h"

using namespace engine;
using namespace uilib;

namespace {

constexpr int kTitleString = 25;
constexpr Price kRefillPrice{.diamonds = 20};
constexpr int kSuppliesInRefill = 5;
constexpr char kVideoSlot[] = "5";

// `event` is only a prefix: `refill` appends the weapon's id to it, so it must end where the id
// begins.
struct Wording {
    const char* tipKey;
    const char* event;
};

/// By `WeaponType`.
constexpr Wording kWordings[]{{"buybullettip", "bullet:gun="},
                              {"buybullettip", "bullet:pistol="},
                              {"buybombtip", "bullet:bomb="},
                              {"buyhelptip", "bullet:help="}};

const Wording& wordingFor(WeaponId id) {
    return kWordings[static_cast<int>(GameCoreStatus::getWeaponPosType(id))];
}

}  // namespace

BuyBulletWidget::BuyBulletWidget(BasWidget* parent, WeaponId id)
    : WeaponOffer(parent, id, kRefillPrice, kTitleString) {
    make<WeaponDisplay>(board(), id, 180, buyListener())->addName();
    board()->addChild(themedPicture(wordingFor(id).tipKey), Place().horizontal(0.5f).bottom(78));
    addHint();
    // Far enough in that the mermaid, who reaches over the board in a narrow view, leaves it clear.
    board()->addChild(themedButton("videoclip", {this, &BuyBulletWidget::onClipClicked}),
                      Place().at(0.77f, 0.59f));
    addCloseAndBuyButtons();
}

// The side is drawn once, since the mermaid, her words and the sign all depend on it: the sign
// stands on the opposite side of the board, and tilts only when she is on the left.
void BuyBulletWidget::addHint() {
    const mermaid::Side side = mermaid::drawSide();
    const bool left = side == mermaid::Side::Left;
    mermaid::add(this, side, left ? "cometocombat" : mermaid::drawSmallTalk(),
                 {.clearOfBalances = true});

    Place place = left ? Place().right(50) : Place().left(50);
    auto* sign = board()->addChild(themedPicture("weapontip4"), place.vertical(0.35f));
    sign->setMoveIn(MoveKind::Zoom, mermaid::kSignPopUp);
    if (left) sign->node()->setRotation(mermaid::kSignTilt);
}

void BuyBulletWidget::deliver() {
    const WeaponId id = weaponId();
    refill(weapon::isFirearm(id) ? shop::getBulletAmount(id) : kSuppliesInRefill, price().diamonds);
}

// The click itself earns nothing; the reward waits for the callback.
void BuyBulletWidget::onClipClicked() {
    shop::playVideo(kVideoSlot, this, [this] { onClipCB(); });
}

void BuyBulletWidget::onClipCB() {
    const WeaponId id = weaponId();
    // Half of what diamonds buy, rounded down: 25 bullets become 12. Anything but a firearm gets 1
    // instead of 5.
    refill(weapon::isFirearm(id) ? shop::getBulletAmount(id) / 2 : 1, 0);
    close();
}

// `diamondsPaid` is only reported, not charged here; the video passes 0.
void BuyBulletWidget::refill(int amount, int diamondsPaid) {
    arsenal().addStock(weaponId(), amount);
    reportPurchase(concat(wordingFor(weaponId()).event, weaponId()), amount, diamondsPaid);
}
