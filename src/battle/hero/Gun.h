// The firearm in hand: the trigger, the cycle of shots, the magazine and its reload, and the change
// from one weapon to another. It keeps only the weapon's id, and looks its definition up when it
// needs it, because a lent weapon can be taken away at any time.
//
// Where the gun is, firing, going down or up, reloading or put away for a bomb, is one `GunState`,
// and `become` is the only step that changes it; the reload bar shows exactly while it reloads.
// Beside it only the player's finger is kept, since holding the trigger says nothing of the gun.
#pragma once

#include "battle/hero/BattlePart.h"
#include "battle/hero/GunHand.h"
#include "data/GameCoreStatus.h"

enum class GunState {
    /// Up, with no cycle running.
    Ready,
    /// A shot's cycle runs, and its bullet is paid when the cycle ends or is cut short.
    Firing,
    /// The cycle runs on, its bullet still owed, after the trigger was let go for the player; a
    /// press may fire again at once.
    LetGo,
    /// Going down, with a new weapon chosen and the old one still in the picture.
    Changing,
    /// Coming up.
    Raising,
    /// Down while the reload bar fills.
    Reloading,
    /// Down for a bomb.
    PutAway,
    /// Down for a bomb, with a new weapon chosen meanwhile.
    PutAwayChanging,
    /// Down for a bomb while the reload bar fills.
    PutAwayReloading,
};

class BattleDialogs;
class Shots;

class Gun : public BattlePart {
public:
    Gun(GameBoard& board, Shots& shots, BattleDialogs& dialogs)
        : BattlePart(board), m_shots(shots), m_dialogs(dialogs) {}

    /// Fills the loadout's magazines and brings up the gun, or else the pistol.
    void startWithDefaultWeapon();
    WeaponType weaponType() const { return m_weaponType; }
    WeaponId weaponId() const { return m_weaponId; }
    /// Whether this firearm fires on while the trigger is held, in whichever slot.
    static bool isGun(WeaponId id);
    bool isReloading() const;
    void changeWeaponShowStatus(engine::Point target);

    // The trigger
    void press();
    void release();
    /// Lets go of it for the player, as a dialog opens.
    void clearFireFlags();
    /// A lesson's shot: at once, on a paused board, even if the weapon was still on its way up or
    /// the shot before still in its cycle. The magazine holds it back as it holds back the trigger.
    void fireForLesson(bool keepHeld);

    // Changing
    /// Choosing the weapon in hand again tops it up. An empty slot is ignored.
    void choose(WeaponType type, WeaponId id);
    /// Gives the lent weapon back and takes the player's own.
    void endAssistWeapon();
    /// Ends a change under way, with the new weapon up. A gun put away for a bomb stays down.
    void finishChange();
    /// Frees the hand for a bomb, and gives the x at which it was.
    float putAway();
    void takeOut();
    /// Moves the gun out of the picture, whatever it is doing, and back.
    void standAside(bool aside) {
        if (m_hand) m_hand->standAside(aside);
    }

private:
    void reset() override;
    /// The one place where the state changes. The reload bar comes with the reload and goes with
    /// it.
    void become(GunState next);
    bool isBusy() const;
    bool isPutAway() const;
    bool owesBullet() const { return m_state == GunState::Firing || m_state == GunState::LetGo; }

    WeaponDef* getCurrWeaponDef() const;
    bool isAutomatic() const;

    /// Pays for the cycle before, then fires, reloads or runs dry as the magazine allows.
    void fireIfLoaded();
    void startFire();
    void onFireFinished();
    /// Pays for a cycle that has ended or been cut short.
    void spendBullet();
    float pauseBetweenShots() const;
    void runDry();

    /// False when the magazine is not empty, or there is nothing to put into it.
    bool reloadIfEmpty();
    void startLoading();
    void onReloadingFinished();

    void showNewWeapon();
    void raise();
    void onGunPutOn();

    Shots& m_shots;
    BattleDialogs& m_dialogs;
    engine::Weak<GunHand> m_hand;
    engine::Weak<engine::Node> m_reloadBar;
    WeaponType m_weaponType = WeaponType::Gun;
    WeaponId m_weaponId = weapon::kNone;
    GunState m_state = GunState::Ready;
    bool m_fingerDown = false;
};
