// The firearm in hand: the trigger, the cycle of shots, the magazine and its reload, and the change
// from one weapon to another. It keeps only the weapon's id, and looks its definition up when it
// needs it, because a lent weapon can be taken away at any time.
#pragma once

#include "battle/hero/BattlePart.h"
#include "battle/hero/GunHand.h"
#include "data/GameCoreStatus.h"

class Gun : public BattlePart {
public:
    using BattlePart::BattlePart;

    /// Fills the loadout's magazines and brings up the gun, or else the pistol.
    void startWithDefaultWeapon();
    WeaponType weaponType() const { return m_weaponType; }
    WeaponId weaponId() const { return m_weaponId; }
    /// Whether this firearm fires on while the trigger is held, in whichever slot.
    static bool isGun(WeaponId id);
    bool isFiring() const { return m_firing; }
    bool isReloading() const { return m_reloadBar; }
    void changeWeaponShowStatus(engine::Point target);

    // The trigger
    void press();
    void release();
    /// Lets go of it for the player, as a dialog opens.
    void clearFireFlags() { m_fingerDown = m_firing = false; }
    /// A lesson's shot: at once, on a paused board, even if the weapon was still on its way up or
    /// the shot before still in its cycle. The magazine holds it back as it holds back the trigger.
    void fireForLesson(bool keepHeld);

    // Changing
    /// Choosing the weapon in hand again tops it up. An empty slot is ignored.
    void choose(WeaponType type, WeaponId id);
    /// Gives the lent weapon back and takes the player's own.
    void endAssistWeapon();
    /// Ends a change under way, with the new weapon up.
    void finishChange();
    /// Frees the hand for a bomb, and gives the x at which it was.
    float putAway();
    void takeOut();

private:
    void reset() override;
    WeaponDef* getCurrWeaponDef() const;
    bool isAutomatic() const;

    /// Pays for the cycle before, then fires, reloads or runs dry as the magazine allows.
    void fireIfLoaded();
    void startFire();
    void onFireFinished();
    void spendBullet();
    float pauseBetweenShots() const;
    void runDry();

    /// False when the magazine is not empty, or there is nothing to put into it.
    bool reloadIfEmpty();
    void startLoading();
    void onReloadingFinished();

    void interrupt();
    void showNewWeapon();
    void raise();
    void onGunPutOn();

    engine::Weak<GunHand> m_hand;
    engine::Weak<engine::Node> m_reloadBar;
    WeaponType m_weaponType = WeaponType::Gun;
    WeaponId m_weaponId = weapon::kNone;
    bool m_fingerDown = false;
    bool m_firing = false;
    /// The weapon is on its way down or up, or put away.
    bool m_gunBusy = false;
    bool m_putAway = false;
    /// The hand still shows the last weapon.
    bool m_changePending = false;
    /// A bullet is spent at the end of its cycle, or when that is cut short.
    bool m_bulletOwed = false;
};
