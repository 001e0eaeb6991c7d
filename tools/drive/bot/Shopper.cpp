/*
 * Spends the bot's gold by touch. What to buy is decided from the arsenal, the catalogue and the
 * god levels, while the buying itself is taps on pictures found on screen. A visit goes through
 * firearm, bombs, help item and gods in that order, and each step judges afresh what it can
 * afford, so the earlier ones have first claim on the balance. A step that buys opens its tab,
 * scrolls until the row's picture shows and taps the button level with it.
 */
#include "drive/bot/Shopper.h"

#include "data/GateMgr.h"
#include "data/HelpSpriteInfo.h"
#include "drive/Errors.h"
#include "engine/base/Strings.h"
#include "shop/Catalogue.h"
#include "shop/GodRow.h"

using namespace engine;
using GameCoreStatus::getWeaponIcon;
using GameCoreStatus::getWeaponPosType;

namespace drive {
namespace {

// The number ends the name of the tab's title picture, as in shoptitle3.
constexpr int kBombTab = 3;
constexpr int kHelpTab = 4;
constexpr int kBombsToCarry = 5;
/// The gods it takes along, each with its row's name picture.
constexpr std::pair<GodKind, const char*> kFavourites[]{{GodKind::Fire, "firegod"},
                                                        {GodKind::Light, "lightgod"}};
constexpr float kSettleSeconds = 0.5f;
constexpr int kMostDrags = 30;

// An empty slot counts as 0 gold, so that a first weapon is a step up too.
int goldFor(WeaponId id) {
    return id == weapon::kNone ? 0 : shop::getWeaponCost(id).gold;
}

/// The next step up from the two it carries, once it can pay for it.
WeaponId firearmToBuy() {
    const int carried = std::max(goldFor(arsenal().p1), goldFor(arsenal().p2));
    WeaponId next = weapon::kNone;
    for (const WeaponRange range : {weapon::kGuns, weapon::kPistols}) {
        for (const WeaponId id : range.ids()) {
            // With 500 and 1200 carried and 900, 1500 and 3000 still locked, 900 is passed over
            // and 1500 is the next step.
            if (arsenal().isWeaponUnlock(id) || goldFor(id) <= carried) continue;
            if (next == weapon::kNone || goldFor(id) < goldFor(next)) next = id;
        }
    }
    // Only the cheapest step is held against the balance. If that one is too dear, nothing is
    // bought.
    return next != weapon::kNone && shop::getWeaponCost(next).isAffordable() ? next : weapon::kNone;
}

bool wantsBombs() {
    const WeaponId bomb = arsenal().p3;
    // A stock of 4 asks for more, a stock of 5 does not.
    return bomb != weapon::kNone && arsenal().getStock(bomb) < kBombsToCarry &&
           shop::getBulletCost(bomb).isAffordable();
}

/// Another help item, when the one it carries is used up.
WeaponId helpToTake() {
    if (arsenal().getStock(arsenal().p4) > 0) return weapon::kNone;
    for (const WeaponId id : weapon::kHelpItems.ids()) {
        if (arsenal().isWeaponUnlock(id) && arsenal().hasHelp(id)) return id;
    }
    return weapon::kNone;
}

int levelOf(GodKind god) {
    return HelpSpriteInfo::getInstance()->getSpriteLevel(god);
}

/// Its diamonds are kept for weapons.
bool wantsToRaise(GodKind god) {
    const Price price = GodRow::nextLevelPrice(levelOf(god));
    return GodRow::isOffered(god) && price.diamonds == 0 && price.isAffordable();
}

}  // namespace

// Gods are not asked about, so a level within reach does not bring about a visit by itself.
bool Shopper::wantsSomething() {
    return firearmToBuy() != weapon::kNone || wantsBombs() || helpToTake() != weapon::kNone;
}

WeaponId Shopper::shop() {
    m_player.wait(kSettleSeconds);
    const WeaponId firearm = firearmToBuy();
    if (firearm != weapon::kNone) {
        // Tab numbers are one above the position types.
        openTab(static_cast<int>(getWeaponPosType(firearm)) + 1);
        tapInRow(getWeaponIcon(firearm), "shopunlockbutton");
        // The arsenal tells whether the taps led to a sale. Without this the caller could be told
        // of a weapon that was never bought.
        if (!arsenal().isEquipped(firearm))
            throw Failure(concat("weapon ", firearm, " was not sold"));
    }
    restockBombs();
    takeHelpInStock();
    for (const auto& [god, name] : kFavourites) raiseGod(god, name);
    return firearm;
}

void Shopper::restockBombs() {
    if (!wantsBombs()) return;
    openTab(kBombTab);
    // One tap a visit, however low the stock is.
    tapInRow(getWeaponIcon(arsenal().p3), "buybomb");
}

void Shopper::takeHelpInStock() {
    const WeaponId help = helpToTake();
    if (help == weapon::kNone) return;
    openTab(kHelpTab);
    tapInRow(getWeaponIcon(help), "shopitemleft.png");
}

// One level a visit leaves the gold for the next weapon almost whole.
void Shopper::raiseGod(GodKind god, const Target& name) {
    if (!wantsToRaise(god)) return;
    openTab(kHelpTab);
    // At level 0 the god is still to be unlocked, and its row is worked by another button.
    tapInRow(name, levelOf(god) == 0 ? "shopunlockbutton" : "upbutton");
    if (!HelpSpriteInfo::getInstance()->isHelpSelected(god)) tapInRow(name, "shopitemleft.png");
}

void Shopper::openTab(int number) {
    m_player.tap(concat("shoptitle", number));
    m_player.wait(kSettleSeconds);
}

Sight Shopper::scrollTo(const Target& picture) {
    const Rect list = m_player.see("vorgle/shop/bg/shoppanel.png").box;
    // The window reaches from 0.175 to 0.925 of the panel's height, which is 0.55 less and plus
    // half of 0.75. A row nearer the edge is scrolled further in before it is used.
    const Rect inFullView = Rect::around(list.origin + list.size.at(0.5f, 0.55f),
                                         {list.size.width, list.size.height * 0.75f});
    // A third of the panel is less than half of that window, so a row that follows the finger
    // cannot jump across it between two looks.
    const Point stroke{0, list.size.height / 3};
    // Down the list first, and up again if it was not there.
    for (int drags = 0; drags < kMostDrags; ++drags) {
        for (const Sight& sight : m_player.look().findAll(picture)) {
            if (sight.isClipped && inFullView.contains(sight.box.center())) return sight;
        }
        const Point from = inFullView.center();
        // Drags 0 to 14 push the finger up the screen and 15 to 29 pull it down.
        m_player.drag(from, drags < kMostDrags / 2 ? from - stroke : from + stroke, kSettleSeconds);
        m_player.wait(2 * kSettleSeconds);
    }
    throw Failure("the shop has no row with " + picture.spelling);
}

void Shopper::tapInRow(const Target& picture, const Target& button) {
    const float y = scrollTo(picture).box.center().y;
    const std::vector<Sight> buttons = m_player.look().findAll(button);
    // Several rows can show the same button picture, so the one closest in height to the row's
    // picture is taken.
    const auto nearest = std::ranges::min_element(
        buttons, {}, [y](const Sight& each) { return std::abs(each.box.center().y - y); });
    if (nearest == buttons.end()) throw Failure(button.spelling + " does not show");
    m_player.tap(nearest->center);
    m_player.wait(kSettleSeconds);
}

}  // namespace drive
