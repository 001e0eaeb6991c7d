// The weapon shop: a modal page that fills its parent, with a tab for each kind of weapon and the
// loadout at its side. It is built anew for each visit and removes itself when it is left: through
// a door from the menu and the map, by moving out in a battle.
#pragma once

#include "data/GameCoreStatus.h"
#include "ui/BasWidget.h"

class ShopPage : public uilib::BasWidget {
public:
    /// Told behind the shut door, just before the page goes. Either may be empty.
    struct Owner {
        engine::CallBackDef<> onBackToMenu;
        engine::CallBackDef<> onGo;
    };

    /// The parent must have been laid out: the counter is fitted to its size.
    explicit ShopPage(uilib::BasWidget* parent);

    void setDoorParent(uilib::BasWidget* doorParent);
    void setOwner(Owner owner);
    /// Over a paused battle: the page drops in with the dialog sound, has no menu button, and its
    /// go button moves it out. `onClosed` is called once the page has been removed.
    void setInGame(engine::CallBackDef<> onClosed);

    /// Lays the parent out. Call it last.
    void show();
    void show(int priority);

    /// A locked weapon to offer after a lost battle; `weapon::kNone` when there is none.
    static WeaponId getSuggestWeapon();
    /// A locked gun or pistol for a bonus box; `weapon::kNone` when there is none.
    static WeaponId getSuggestShootWeapon();
};
