/*
 * Builds a shop row in one of two forms over a common base of tile, property bars and price icons.
 * The constructor asks the arsenal which form applies and adds either the locked or the owned
 * part. Nodes that belong to the locked form alone are gathered in m_lockedPart, so that
 * showUnlocked can remove them and add the owned part in place. Measures that differ between
 * firearms, bombs and help items come from style(), which is looked up by the weapon id.
 */
#include "shop/ItemRow.h"

#include "core/Resources.h"
#include "data/GateMgr.h"
#include "engine/base/Strings.h"

using namespace engine;
using namespace uilib;
using namespace shop;

struct ItemRow::Style {
    /// How far down each property stands.
    std::array<float, 3> propertyLines;
    const char* unlockPricePrefix;
    float unlockPriceGap;
    float refillPriceScale;
    float refillPriceSkew;
    float stockGap;
    /// It has a buy button, and its video button stays beside that.
    bool sellsStock;
};

namespace {

constexpr Color kEquippedTint{100, 220, 100};
constexpr int kIconZ = 10;
// Lifts the blinking mark over the icon, the lock and the count plate, which share kIconZ.
constexpr int kBlinkZ = 100;
/// The tile's corners carry the new-item mark, the lock and the video count: the item is drawn
/// inside this rim so that those stand on its frame and sky, not on a muzzle or a grip.
constexpr float kIconRim = 14;
/// The lock and the new-item mark are drawn this much smaller on the tile than on the tab heads.
constexpr float kMarkerScale = 0.8f;

Sprite* marker(Sprite* sprite) {
    sprite->setScale(kMarkerScale);
    return sprite;
}
constexpr float kBarIndent = 60;
constexpr float kPriceColumn = 0.64f;
constexpr float kButtonMargin = 5;
constexpr float kStackedButtonMargin = 8;

// Shared by the unlock button and the buy button: showUnlocked removes the first before the second
// is added.
Place mainButtonPlace() {
    return Place().right(kButtonMargin).vertical(0.5f);
}

}  // namespace

// Firearms have three property lines. The other two styles fill only two, which leaves the third
// at 0, the very edge of the row.
const ItemRow::Style& ItemRow::style() const {
    static constexpr Style kFirearm{{0.5f, 0.68f, 0.86f}, "x", 4, 0.35f, kPriceSkew, 2, false};
    static constexpr Style kBomb{{0.6f, 0.8f}, "", 2, 0.35f, 0, 6, true};
    static constexpr Style kHelpItem{{0.6f, 0.8f}, "", 2, kPriceScale, kPriceSkew, 6, false};
    if (weapon::isFirearm(m_id)) return kFirearm;
    return weapon::kBombs.contains(m_id) ? kBomb : kHelpItem;
}

ItemRow::ItemRow(ScrollWidget* list, WeaponId id, const ItemDef& item, Listeners listeners)
    : ShopRow(list, GameCoreStatus::getWeaponName(id)),
      m_id(id),
      m_video(findVideoOffer(id)),
      m_listeners(std::move(listeners)) {
    // The parameter has been moved from by now, so the member is read.
    setTileListener(m_listeners.onEquip);
    addToTile(fitToTile(pictureSprite(GameCoreStatus::getWeaponIcon(id)), kIconRim),
              anchor::kCenter, {}, kIconZ);
    const TouchNode* firstBar = addProperties();
    if (item.level > 0) addLevelBadge(item.level, firstBar);

    m_goldIcon = addChild(priceIcon(kGold), Place().at(kPriceColumn, kHeadline));
    auto* diamondIcon =
        addChild(priceIcon(kDiamonds), Place().horizontal(kPriceColumn).below(m_goldIcon, 4));
    // The same label serves both forms: it starts with the unlocking cost, and addOwnedPart
    // overwrites it with the refill cost.
    m_diamondPrice = paperedNumberLabel(concat("x", item.coin), kDiamonds.color, kPriceSkew);
    // Over the diamond's tip, which reaches the icon's edge, so that the tip does not cut the "x".
    addChild(wrap(m_diamondPrice, kPriceScale), beside(diamondIcon, -2), kChildZ + 1);

    if (arsenal().isWeaponUnlock(id)) {
        addOwnedPart();
    } else {
        // Must be set before addLockedPart, which reads it to decide on the blinking mark. An item
        // of level 5 counts as new from gate 5 on.
        m_new = progress().getCurrGateNum() >= item.level;
        addLockedPart();
    }
}

// Takes one height from the style for each property, so getWeaponProp may give no more entries
// than the style has lines. The result is null if there are none.
TouchNode* ItemRow::addProperties() {
    TouchNode* firstBar = nullptr;
    auto line = style().propertyLines.begin();
    for (const auto& [key, level] : getWeaponProp(m_id)) {
        auto* caption = addChild(themedPicture(key), Place().left(textLeft()).vertical(*line++));
        auto* bar = addChild(wrap(shadowedBar(level)),
                             Place().left(textLeft() + kBarIndent).verticalOf(caption, 0.5f));
        if (!firstBar) firstBar = bar;
    }
    return firstBar;
}

// The badge is placed against the first bar, so an item with a level needs at least one property.
void ItemRow::addLevelBadge(int level, const TouchNode* firstBar) {
    auto* badge = addChild(wrap(shadowedWords(themeImage("shoplevel"))),
                           Place().rightOf(firstBar, 6).bottom(10));
    // White in ink, as the word on the badge is lettered.
    addChild(wrap(inkedNumberLabel(concat(level), color::kWhite), 0.28f), beside(badge, 5));
}

// Locked

void ItemRow::addLockedPart() {
    // The unlock button moves up only where the video button will stand beneath it; a bomb's video
    // button goes to the left of it instead.
    const bool aboveVideoButton = m_video && !style().sellsStock;
    const std::string price = concat(style().unlockPricePrefix, getWeaponCost(m_id).gold);
    // This assignment replaces the whole list, so it has to come before the steps below that
    // append to it.
    m_lockedPart = {
        addChild(themedButton("shopunlockbutton", m_listeners.onUnlock),
                 aboveVideoButton ? Place().right(kButtonMargin).top(kStackedButtonMargin)
                                  : mainButtonPlace()),
        addChild(priceTag(price, kGold), beside(m_goldIcon, style().unlockPriceGap)),
        addToTile(marker(Sprite::fromFrame("weaponlocker.png")), anchor::kBottomRight, {-5, 5},
                  kIconZ),
    };
    if (m_new) {
        m_lockedPart.push_back(
            addToTile(marker(loopingSprite("infoblink")), anchor::kTopLeft, {5, 0}, kBlinkZ));
    }
    if (m_video) {
        addVideoCount();
        addVideoButton();
    }
}

void ItemRow::addVideoCount() {
    Sprite* plate = addToTile(Sprite::fromFrame("yellowrect.png"), anchor::kBottom, {0, 2}, kIconZ);
    m_videoCount = plate->addChild(numberLabel("", color::kBlack));
    m_videoCount->setScale(kPriceScale);
    m_videoCount->setPosition(plate->contentSize().center());
    showVideoCount(progress().getVideoTime(m_id));
    // A bomb keeps its count after unlocking; for other items the plate goes with the lock.
    if (!style().sellsStock) m_lockedPart.push_back(plate);
}

void ItemRow::addVideoButton() {
    m_videoButton = addChild(pictureButton("watchbutton.png", m_listeners.onVideo),
                             style().sellsStock ? Place().right(100).vertical(0.5f)
                                                : Place().right(30).bottom(kStackedButtonMargin));
    if (!style().sellsStock) m_lockedPart.push_back(m_videoButton);
}

void ItemRow::showVideoCount(int watched) {
    // The label exists only if addVideoCount has run, which requires m_video, so the one check
    // covers both. With 2 watched of 5 it reads "2/5".
    if (m_videoCount) m_videoCount->setText(concat(watched, "/", m_video->videosToUnlock));
}

// Owned

void ItemRow::showUnlocked() {
    // The list is emptied as it is taken, so it keeps no pointers to removed nodes.
    for (Node* node : std::exchange(m_lockedPart, {})) node->removeFromParent();
    m_new = false;
    addOwnedPart();
    layout(true);
}

void ItemRow::addOwnedPart() {
    const Price refill = getBulletCost(m_id);
    m_diamondPrice->setText(concat("x", refill.diamonds));
    addChild(wrap(numberLabel(concat("x", refill.gold), kGold.color, style().refillPriceSkew),
                  style().refillPriceScale),
             Place().left(338).top(8));

    // Pinned by its left end, the count grows away from its icon.
    Sprite* icon = Sprite::fromFrame("bulleticon.png");
    addChild(wrap(icon), Place().left(430).vertical(kHeadline));
    m_stock = icon->addChild(make<BitmapLabel>("", font::kBulletNum));
    m_stock->setAnchorPoint(anchor::kLeft);
    m_stock->setPosition(icon->contentSize().at(1, 0.5f) + Point{style().stockGap, 0});
    showStock();

    // Firearms and help items end here, with neither a buy button nor a video button.
    if (!style().sellsStock) return;
    // A bomb unlocked while the row is on show still has its video button from the locked form;
    // one that was owned from the start has none yet.
    if (m_video && !m_videoButton) addVideoButton();
    addChild(themedButton("buybomb", m_listeners.onBuy), mainButtonPlace());
}

// Reads the arsenal afresh, so the stock must be changed there first. The label exists only in the
// owned form.
void ItemRow::showStock() {
    m_stock->setText(concat(arsenal().getStock(m_id)));
}

void ItemRow::showEquipped(bool equipped) {
    m_card->setColor(equipped ? kEquippedTint : color::kWhite);
}
