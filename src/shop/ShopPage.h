// The weapon shop: a modal page that fills its parent, with a tab for each kind of weapon and the
// loadout at its side. It is built anew for each visit and removes itself when it is left: through
// a door from the menu and the map, by moving out in a battle. It changes the profile in memory
// and leaves the saving to others.
//
//     auto* shop = make<ShopPage>(pages);
//     shop->setDoorParent(popups);
//     shop->setOwner({.onBackToMenu = {this, &Menu::showMenu}, .onGo = {this, &Menu::showMap}});
//     shop->show();
#pragma once

#include <map>
#include <vector>

#include "data/GameCoreStatus.h"
#include "dialogs/ModalDialog.h"

class GodRow;
class ItemRow;
class ShopCounter;
class ShopTabs;

class ShopPage : public ModalDialog {
public:
    /// Told behind the shut door, just before the page goes. Either may be empty.
    struct Owner {
        engine::CallBackDef<> onBackToMenu;
        engine::CallBackDef<> onGo;
    };

    /// The parent must have been laid out: the counter is fitted to its size.
    explicit ShopPage(uilib::BasWidget* parent);

    void setDoorParent(uilib::BasWidget* doorParent) { m_doorParent = doorParent; }
    void setOwner(Owner owner) { m_owner = std::move(owner); }
    /// Over a paused battle: the page drops in with the dialog sound, has no menu button, and its
    /// go button moves it out. `onClosed` is called once the page has been removed.
    void setInGame(engine::CallBackDef<> onClosed);

    /// A locked weapon to offer after a lost battle; `weapon::kNone` when there is none.
    static WeaponId getSuggestWeapon();
    /// A locked gun or pistol for a bonus box; `weapon::kNone` when there is none.
    static WeaponId getSuggestShootWeapon();

private:
    void initBg(engine::Size pageSize);
    void addItemRow(WeaponId id);
    void addGodRows();
    void initButton();

    void onChangeWeaponClicked(WeaponId id);
    void onUnlockClicked(WeaponId id);
    void onBuyBulletClicked(WeaponId id);
    void onVideoClicked(WeaponId id);
    void onVideoCB(WeaponId id);
    void unlock(WeaponId id);
    void addStock(WeaponId id, int amount);

    void onGoClicked();
    void leaveThroughDoor(engine::CallBackDef<> tellOwner);
    void onClosed() override;

    engine::Sprite* m_background = nullptr;
    ShopCounter* m_counter = nullptr;
    ShopTabs* m_tabs = nullptr;
    std::map<WeaponId, ItemRow*> m_rows;
    std::vector<GodRow*> m_godRows;
    uilib::BasWidget* m_noticeLayer = nullptr;
    uilib::BasWidget* m_menuButton = nullptr;

    engine::Weak<uilib::BasWidget> m_doorParent;
    Owner m_owner;
    bool m_inGame = false;
    engine::CallBackDef<> m_onClosedInGame;
};
