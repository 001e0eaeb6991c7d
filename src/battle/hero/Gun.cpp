/*
 * Drives the firearm from trigger to empty magazine. A press goes through `fireIfLoaded` to
 * `startFire`, which hands the shot to `Shots` and the cycle to the hand; `onFireFinished` then
 * pays the bullet and fires on, reloads or runs dry. Reloads and weapon changes run the same way,
 * as a state set by `become` plus a callback from the reload bar or the hand that moves on to the
 * next state. A fired bullet is owed until `spendBullet`, so code that leaves a cycle pays before
 * it changes the state or the weapon.
 */
#include "battle/hero/Gun.h"

#include "battle/GameBoard.h"
#include "battle/NpcMgr.h"
#include "battle/dialogs/BattleDialogs.h"
#include "battle/hero/Shots.h"
#include "battle/hud/PanelWidget.h"
#include "core/Resources.h"
#include "core/SoundMgr.h"
#include "data/GateMgr.h"
#include "data/WeaponTable.h"
#include "engine/action/Actions.h"
#include "engine/drawing/ProgressBar.h"

using namespace engine;

namespace {

constexpr float kRaiseSeconds = 0.1f;
/// A lent gun that fires single shots rests less than the player's own.
constexpr float kAssistSingleShotPause = 0.5f;
/// The enemies notice a reload this late.
constexpr float kLungeDelay = 0.2f;

/// A weapon starts each battle with a full magazine, and never short of spare bullets.
void fillForBattle(WeaponDef& def) {
    // With magachange 30 and magavalue 90, 100 spares become 30 loaded and 70 spare, while 80
    // spares become 30 and 90. A weapon without bullets gets only the 90 spares, and `onGunPutOn`
    // starts the reload if its magazine is empty.
    const bool hasAny = def.bullets() > 0;
    if (hasAny) def.magazine = def.magachange;
    def.spare = hasAny && def.spare >= def.magavalue ? std::max(def.spare - def.magachange, 0)
                                                     : def.magavalue;
}

// May name an empty pistol slot, which `choose` then ignores.
WeaponType loadoutFirearm() {
    return arsenal().p1 != weapon::kNone ? WeaponType::Gun : WeaponType::Pistol;
}

}  // namespace

void Gun::startWithDefaultWeapon() {
    for (const WeaponType type : {WeaponType::Gun, WeaponType::Pistol}) {
        const WeaponId id = arsenal().slot(type);
        if (id == weapon::kNone) continue;
        if (WeaponDef* def = arsenal().getWeaponById(type, id)) fillForBattle(*def);
    }
    m_board.panel().changeBulletInfo(WeaponType::Bomb);
    m_board.panel().changeBulletInfo(WeaponType::Help);

    if (arsenal().hasWeapon()) {
        m_weaponType = loadoutFirearm();
        m_weaponId = arsenal().slot(m_weaponType);
    }
    // With no weapon no hand is made here, which is why other methods test `m_hand` first.
    if (!getCurrWeaponDef()) return;
    discard(m_hand);
    m_hand = putInAir(make<GunHand>(), {view().right() - 400, 0}, heroZ::kHand);
    m_board.panel().letShowThrough(*m_hand);
    // The first weapon comes up as after a change.
    become(GunState::Changing);
    raise();
}

void Gun::reset() {
    m_fingerDown = false;
    become(GunState::Ready);
}

void Gun::become(GunState next) {
    const bool wasReloading = isReloading();
    m_state = next;
    // Going from Reloading to PutAwayReloading, or back, leaves the bar and its progress alone.
    if (isReloading() == wasReloading) return;
    if (!isReloading()) return discard(m_reloadBar);

    m_reloadBar = putInAir(make<Node>(), {kMapSize.width / 2, 160});
    put(*m_reloadBar, themeSprite("loadtext"), {0, 25});
    m_reloadBar->addChild(Sprite::fromFrame("load_bg.png"));
    auto* bar = m_reloadBar->addChild(make<ProgressBar>(Sprite::fromFrame("load_pro.png")));
    // The end of the reload hangs on the bar's own action. A definition must exist here, as its
    // `load` sets the pace.
    bar->run(sequence(progressTo(*bar, getCurrWeaponDef()->load, 100),
                      call([this] { onReloadingFinished(); })));
}

bool Gun::isReloading() const {
    return m_state == GunState::Reloading || m_state == GunState::PutAwayReloading;
}

bool Gun::isBusy() const {
    return m_state == GunState::Changing || m_state == GunState::Raising || isPutAway();
}

bool Gun::isPutAway() const {
    return m_state == GunState::PutAway || m_state == GunState::PutAwayChanging ||
           m_state == GunState::PutAwayReloading;
}

// Null for an empty hand or an id the arsenal doesn't find. `fireIfLoaded`, `startFire` and
// `reloadIfEmpty` use the result unchecked, so their callers test it first.
WeaponDef* Gun::getCurrWeaponDef() const {
    return m_weaponId == weapon::kNone ? nullptr
                                       : arsenal().getWeaponById(m_weaponType, m_weaponId);
}

bool Gun::isGun(WeaponId id) {
    const WeaponDef* def = arsenal().getWeaponById(WeaponType::Gun, id);
    return def && def->gun;
}

bool Gun::isAutomatic() const {
    return m_weaponType == WeaponType::Gun || isGun(m_weaponId);
}

void Gun::changeWeaponShowStatus(Point target) {
    if (m_hand) m_hand->aimAt(target, view());
}

// The trigger

void Gun::press() {
    // Noted even when the press can't fire: `onFireFinished` and `onGunPutOn` read it later and
    // fire on if the finger is still down.
    m_fingerDown = true;
    if (!m_hand || !getCurrWeaponDef() || m_state == GunState::Firing || isBusy() || isReloading())
        return;
    fireIfLoaded();
}

void Gun::release() {
    m_fingerDown = false;
    // From LetGo the next press fires without waiting for the cycle to end. Other weapons stay in
    // Firing, where `press` does nothing but note the finger.
    if (m_weaponType == WeaponType::Assist && isAutomatic() && m_state == GunState::Firing)
        become(GunState::LetGo);
}

void Gun::clearFireFlags() {
    m_fingerDown = false;
    if (m_state == GunState::Firing) become(GunState::LetGo);
}

void Gun::fireForLesson(bool keepHeld) {
    m_fingerDown = keepHeld;
    if (!m_hand || !getCurrWeaponDef() || isPutAway() || isReloading()) return;
    finishChange();
    fireIfLoaded();
}

void Gun::fireIfLoaded() {
    // A cycle that was cut short may have fired the last bullet.
    spendBullet();
    // With one bullet loaded and still owed, the payment above empties the magazine, so this press
    // reloads instead of firing.
    if (reloadIfEmpty()) return;
    if (getCurrWeaponDef()->magazine > 0) {
        startFire();
    } else {
        runDry();
    }
}

void Gun::startFire() {
    spendBullet();
    const WeaponDef& def = *getCurrWeaponDef();
    become(GunState::Firing);
    playEffect(sounds::weaponShot(def.id.number));
    m_hand->fire([this] { onFireFinished(); });
    m_shots.fire({.weapon = m_weaponId,
                  .damage = def.damavalue,
                  .accuracy = def.accuracy,
                  .muzzle = m_hand->muzzle(),
                  .shell = def.waste,
                  .shellStart = m_hand->pointOfGun(def.wastePoint)});
}

// Leaving Firing or LetGo cancels the debt, so repeated calls charge one shot once.
void Gun::spendBullet() {
    if (!owesBullet()) return;
    become(GunState::Ready);
    arsenal().useOneBullet(m_weaponType, m_weaponId);
    m_board.panel().updateBulletInfo(m_weaponType);
}

void Gun::onFireFinished() {
    spendBullet();
    const WeaponDef* def = getCurrWeaponDef();
    if (!def || reloadIfEmpty()) return;
    // `reloadIfEmpty` has just declined, so an empty magazine here means no spares either.
    if (def->magazine < 1) return runDry();
    if (!m_fingerDown) return;

    const float pause = pauseBetweenShots();
    if (pause == 0) return startFire();
    m_hand->wait(pause, [this] {
        // Goes through `press` so that a reload, change or bomb begun during the pause holds the
        // shot back.
        if (m_fingerDown) press();
    });
}

float Gun::pauseBetweenShots() const {
    const WeaponRow& rules = weapon::rowOf(m_weaponId);
    if (isAutomatic()) return rules.automaticPause;
    return m_weaponType == WeaponType::Assist ? kAssistSingleShotPause : rules.singleShotPause;
}

void Gun::runDry() {
    if (m_weaponType != WeaponType::Assist) {
        clearFireFlags();
        playThrottled(SoundId::DryClick);
        return m_dialogs.showOutOfStock(m_weaponId);
    }
    // A lent single-shot weapon keeps the finger down, so the player's own gun fires as soon as it
    // is up.
    if (isAutomatic()) clearFireFlags();
    const bool forSale = isAutomatic() && !arsenal().isWeaponUnlock(m_weaponId) && !isBoardPaused();
    if (forSale) {
        m_dialogs.showAssistOffer(m_weaponId);
    } else {
        endAssistWeapon();
    }
}

// Reloading

bool Gun::reloadIfEmpty() {
    const WeaponDef& def = *getCurrWeaponDef();
    if (def.magazine > 0 || def.spare < 1) return false;
    startLoading();
    return true;
}

void Gun::startLoading() {
    // Must come before `become`, since Reloading no longer counts as owing a bullet.
    spendBullet();
    scheduleOnce("lunge", kLungeDelay, [this] {
        if (!isBoardPaused()) enemies().pushForwardNpc();
    });
    const std::optional<SoundId> sound = weapon::rowOf(m_weaponId).reloadSound;
    playEffect(sound ? *sound : sounds::kReload.any());
    m_hand->lower();
    become(GunState::Reloading);
}

void Gun::onReloadingFinished() {
    const bool putAway = isPutAway();
    become(putAway ? GunState::PutAway : GunState::Ready);
    if (WeaponDef* def = getCurrWeaponDef()) {
        // The new magazine replaces what was left in the old one. With magachange 30, 20 spares
        // give 20 loaded and none spare.
        def->magazine = std::min(def->spare, def->magachange);
        def->spare -= def->magazine;
    }
    m_board.panel().updateBulletInfo(m_weaponType);
    // A gun put away stays down, loaded, until `takeOut` raises it.
    if (!putAway) m_hand->raise(0.2f);
}

// Changing

void Gun::choose(WeaponType type, WeaponId id) {
    const WeaponDef* def = id == weapon::kNone ? nullptr : arsenal().getWeaponById(type, id);
    if (!m_hand || !def) return;
    m_board.resumeBoardPos();
    if (type == m_weaponType && id == m_weaponId) {
        if (isBusy() || isReloading() || reloadIfEmpty()) return;
        // Since a reload replaces the magazine, it needs a full one in reserve: 25 loaded of 30
        // with 10 spare would otherwise drop to 10.
        const bool worthIt = def->magazine < def->magachange && def->spare >= def->magachange;
        if (worthIt && type != WeaponType::Assist) startLoading();
        return;
    }

    playEffect(SoundId::WeaponChange);
    // Paid while type and id still name the old weapon; later, the new one would be charged.
    spendBullet();
    const bool putAway = isPutAway();
    m_weaponType = type;
    m_weaponId = id;
    // Also drops the bar of a reload under way. That weapon stays unloaded until it is chosen
    // again.
    become(putAway ? GunState::PutAwayChanging : GunState::Changing);
    if (!putAway) m_hand->lower([this] { raise(); });
}

void Gun::endAssistWeapon() {
    m_board.removeAssistWeapon();
    choose(loadoutFirearm(), arsenal().slot(loadoutFirearm()));
}

void Gun::showNewWeapon() {
    if (const WeaponDef* def = getCurrWeaponDef()) m_hand->hold(m_weaponId, *def);
}

void Gun::raise() {
    // The picture is swapped while the gun is down. After a plain PutAway the hand already holds
    // the right weapon.
    if (m_state == GunState::Changing || m_state == GunState::PutAwayChanging) showNewWeapon();
    become(GunState::Raising);
    m_hand->raise(kRaiseSeconds, [this] { onGunPutOn(); });
}

void Gun::onGunPutOn() {
    become(GunState::Ready);
    m_board.panel().changeBulletInfo(m_weaponType);
    const WeaponDef* def = getCurrWeaponDef();
    // The lent weapon may be gone or empty by the time it is up.
    if (m_weaponType == WeaponType::Assist && (!def || def->bullets() < 1))
        return endAssistWeapon();
    if (def && !reloadIfEmpty() && def->magazine > 0 && m_fingerDown) startFire();
}

// Unlike `onGunPutOn`, starts neither a reload nor a shot; `fireForLesson` does that itself.
void Gun::finishChange() {
    if (!m_hand || (m_state != GunState::Changing && m_state != GunState::Raising)) return;
    if (m_state == GunState::Changing) showNewWeapon();
    become(GunState::Ready);
    m_hand->raiseAtOnce();
    m_board.panel().changeBulletInfo(m_weaponType);
}

float Gun::putAway() {
    if (!m_hand) return view().center().x;
    spendBullet();
    switch (m_state) {
        case GunState::Changing: become(GunState::PutAwayChanging); break;
        case GunState::Reloading: become(GunState::PutAwayReloading); break;
        case GunState::PutAwayChanging:
        case GunState::PutAwayReloading: break;
        // Takes in Firing and LetGo, which the payment has turned into Ready, and Raising, whose
        // weapon is already in the picture.
        default: become(GunState::PutAway); break;
    }
    m_hand->lower();
    return m_hand->position().x;
}

void Gun::takeOut() {
    if (!isPutAway()) return;
    // The gun stays down here, and `onReloadingFinished` raises it once the bar is full.
    if (m_state == GunState::PutAwayReloading) return become(GunState::Reloading);
    raise();
}
