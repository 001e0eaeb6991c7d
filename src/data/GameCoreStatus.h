// The weapon catalogue: the kinds of weapon, the fixed table from weapon id to resource id, and the
// picture names that follow from it. The kinds of game are kept here too.
#pragma once

#include <array>
#include <string>

#include "data/WeaponId.h"

namespace GameCoreStatus {

enum class GameMode { Story, Endless };

enum class GameType {
    DefendTreasure,
    /// Enemies carry gold in from the right; the bar falls with the gold won back.
    RobGold,
    /// Enemies that pass the line cost treasure.
    HoldLine,
    DefendDiamondBoat,
    /// Enemies fade in and out.
    Ambush,
    DeliverPumpkins,
};

/// The assist weapon is a gun lent for one battle.
enum class WeaponType { Gun, Pistol, Bomb, Help, Assist };
/// How the weapon in hand is fired.
enum class GunType { Bomb = 2, Help, Assist, Automatic, SingleShot };

/// The kinds that have a loadout slot and a tab in the shop.
inline constexpr std::array kLoadoutTypes{WeaponType::Gun, WeaponType::Pistol, WeaponType::Bomb,
                                          WeaponType::Help};

WeaponRange getWeaponRange(WeaponType type);
/// 0 for a number that is no weapon.
ResourceId getWeaponResourceId(WeaponId id);
/// A number that is no weapon counts as a bomb.
WeaponType getWeaponPosType(WeaponId id);
GunType getWeaponGunType(WeaponId id);

// Frame and animation names; empty, after one line in the log, for a number that is no weapon.
std::string getWeaponIcon(WeaponId id);
std::string getWeaponAnim(WeaponId id);
std::string getWeaponName(WeaponId id);
/// Only bombs have one.
std::string getWeaponBigIcon(ResourceId resourceId);

}  // namespace GameCoreStatus

using GameCoreStatus::GameMode;
using GameCoreStatus::GameType;
using GameCoreStatus::GunType;
using GameCoreStatus::WeaponType;
