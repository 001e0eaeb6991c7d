#include "data/GameCoreStatus.h"

#include <map>

#include "core/Lookup.h"
#include "core/Resources.h"
#include "data/GateMgr.h"
#include "engine/base/Log.h"

using namespace engine;

namespace GameCoreStatus {
namespace {

// clang-format off
const std::map<WeaponId, int> kResourceIds{
    {1, 1}, {2, 2}, {3, 6}, {4, 7}, {5, 9}, {6, 10}, {7, 14}, {8, 15}, {9, 17}, {10, 18},
    {13, 3}, {14, 21}, {15, 22}, {16, 8}, {17, 12}, {18, 13}, {19, 25}, {20, 26}, {21, 16}, {22, 28},
    {25, 31}, {26, 32}, {27, 33}, {28, 34}, {29, 35}, {30, 36}, {31, 37},
    {34, 40}, {35, 41}, {36, 42}, {37, 43}, {38, 44},
};
// clang-format on

bool checkWeapon(WeaponId id, const char* operation) {
    if (kResourceIds.contains(id)) return true;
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
        default: return weapon::kGuns;
    }
}

int getWeaponResourceId(WeaponId id) {
    const int* resourceId = findValue(kResourceIds, id);
    return resourceId ? *resourceId : 0;
}

WeaponType getWeaponPosType(WeaponId id) {
    for (const WeaponType type : kLoadoutTypes) {
        if (getWeaponRange(type).contains(id)) return type;
    }
    return WeaponType::Bomb;
}

GunType getWeaponGunType(WeaponId id) {
    if (id >= weapon::kGuns.first && id <= weapon::kPistols.last) {
        const WeaponDef* def = arsenal().getWeaponById(WeaponType::Gun, id);
        return def && def->gun ? GunType::Automatic : GunType::SingleShot;
    }
    return weapon::kHelpItems.contains(id) ? GunType::Help : GunType::Bomb;
}

std::string getWeaponIcon(WeaponId id) {
    if (!checkWeapon(id, "getWeaponIcon")) return {};
    return concat("weaponicon", getWeaponResourceId(id), ".png");
}

std::string getWeaponAnim(WeaponId id) {
    if (!checkWeapon(id, "getWeaponAnim")) return {};
    // Two help items go by the name of another's animation.
    if (id == weapon::kSergeantShell) id = weapon::kSkyGalleon;
    if (id == weapon::kFirePhoenix) id = weapon::kPelicanPost;
    return concat("weapon", getWeaponResourceId(id));
}

std::string getWeaponName(WeaponId id) {
    if (!checkWeapon(id, "getWeaponName")) return {};
    return localizedPicture(concat("weapon_name_", getWeaponResourceId(id)));
}

std::string getWeaponBigIcon(int resourceId) {
    return concat("weaponicon", resourceId, "big.png");
}

}  // namespace GameCoreStatus
