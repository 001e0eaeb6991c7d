// The row of one gun, pistol, bomb or help item. It only shows: locked, the prices and the ways to
// get the item; owned, its stock. What its buttons do is up to the page.
#pragma once

#include <vector>

#include "shop/Catalogue.h"
#include "shop/ShopRow.h"

class ItemRow : public ShopRow {
public:
    struct Listeners {
        uilib::ClickCB onEquip;
        uilib::ClickCB onUnlock;
        uilib::ClickCB onBuy;
        uilib::ClickCB onVideo;
    };

    ItemRow(uilib::ScrollWidget* list, WeaponId id, const ItemDef& item, Listeners listeners);

    /// Whether it blinks: locked, though the player has reached its gate.
    bool isNew() const { return m_new; }

    /// Turns the locked form into the owned one.
    void showUnlocked();
    void showEquipped(bool equipped);
    void showStock();
    void showVideoCount(int watched);

private:
    struct Style;
    const Style& style() const;

    /// Returns the first bar.
    uilib::TouchNode* addProperties();
    void addLevelBadge(int level, const uilib::TouchNode* firstBar);
    void addLockedPart();
    void addVideoCount();
    void addVideoButton();
    void addOwnedPart();

    WeaponId m_id;
    /// Null for an item that videos do not unlock.
    const shop::VideoOffer* m_video;
    Listeners m_listeners;
    bool m_new = false;

    uilib::TouchNode* m_goldIcon = nullptr;
    engine::Label* m_diamondPrice = nullptr;
    engine::Label* m_stock = nullptr;
    engine::Weak<engine::Label> m_videoCount;
    uilib::TouchNode* m_videoButton = nullptr;
    /// What goes when the item is unlocked.
    std::vector<engine::Node*> m_lockedPart;
};
