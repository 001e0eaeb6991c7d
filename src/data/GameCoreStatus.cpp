/*
 * Answers questions about a weapon from its id. The kind follows from the id range it falls in,
 * and picture names are built from the resource number in its table row, not from the id. The
 * functions that take an id and return a name first go through `checkWeapon`.
 */
#include "data/GameCoreStatus.h"

#include "core/Resources.h"
#include "data/GateMgr.h"
#include "data/WeaponTable.h"
#include "engine/base/Log.h"

using namespace engine;

namespace GameCoreStatus {
namespace {

bool checkWeapon(WeaponId id, const char* operation) {
    if (weapon::findRow(id)) return true;
    logLine("can no ", operation, ",id=", id);
    noteMissing("weapon", concat(id));
    return false;
}

}  // namespace

WeaponRange getWeaponRange(WeaponType type) {
    switch (type) {
        case WeaponType::Pistol: return weapon::kPistols;
        case WeaponType::Bomb: return weapon::kBombs;
        case WeaponType::Help: return weapon::kHelpItems;
        // Covers guns and the assist weapon, which is itself a gun.
        default: return weapon::kGuns;
    }
}

ResourceId getWeaponResourceId(WeaponId id) {
    return weapon::rowOf(id).resourceId;
}

WeaponType getWeaponPosType(WeaponId id) {
    // The assist kind is not among the loadout types, so an id in the gun range comes back as
    // `Gun` even when the weapon is lent.
    for (const WeaponType type : kLoadoutTypes) {
        if (getWeaponRange(type).contains(id)) return type;
    }
    return WeaponType::Bomb;
}

GunType getWeaponGunType(WeaponId id) {
    if (id >= weapon::kGuns.first && id <= weapon::kPistols.last) {
        const WeaponDef* def = arsenal().getWeaponById(WeaponType::Gun, id);
        // A weapon that is not found among the arsenal's guns counts as single shot.
        return def && def->gun ? GunType::Automatic : GunType::SingleShot;
    }
    return weapon::kHelpItems.contains(id) ? GunType::Help : GunType::Bomb;
}

std::string getWeaponIcon(WeaponId id) {
    if (!checkWeapon(id, "getWeaponIcon")) return {};
    return concat("weaponicon", getWeaponResourceId(id).number, ".png");
}

std::string getWeaponAnim(WeaponId id) {
    if (!checkWeapon(id, "getWeaponAnim")) return {};
    // One step only: the `animationOf` of the weapon shown is not followed further. Resource
    // number 12 gives "weapon12".
    if (const WeaponId shown = weapon::rowOf(id).animationOf; shown != weapon::kNone) id = shown;
    return concat("weapon", getWeaponResourceId(id).number);
}

std::string getWeaponName(WeaponId id) {
    if (!checkWeapon(id, "getWeaponName")) return {};
    return localizedPicture(concat("weapon_name_", getWeaponResourceId(id).number));
}

std::string getWeaponBigIcon(ResourceId resourceId) {
    return concat("weaponicon", resourceId.number, "big.png");
}

}  // namespace GameCoreStatus
