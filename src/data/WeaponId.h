// Weapon ids: the numbers by which the game's logic, the shop and the loadout know the 32 weapons.
// Files, pictures and stock keys use resource ids instead; `GameCoreStatus` converts.
#pragma once

#include <iosfwd>
#include <ranges>

/// A weapon's place in the shop and the loadout, and what the profile stores of a slot. It is a
/// type of its own so that it cannot be taken for a resource id, nor for any other number.
enum class WeaponId {};

/// Its number, as the logs and the tests' messages show it.
std::ostream& operator<<(std::ostream& out, WeaponId id);

/// The number in a weapon's definition file, its pictures and its stock keys. It is a type of its
/// own so that it cannot be taken for a weapon id.
struct ResourceId {
    int number = 0;

    constexpr auto operator<=>(const ResourceId&) const = default;
};

struct WeaponRange {
    WeaponId first;
    WeaponId last;

    constexpr bool contains(WeaponId id) const { return id >= first && id <= last; }
    constexpr int size() const { return indexOf(last) + 1; }
    /// From 0 for the first.
    constexpr int indexOf(WeaponId id) const {
        return static_cast<int>(id) - static_cast<int>(first);
    }
    constexpr auto ids() const {
        return std::views::iota(static_cast<int>(first), static_cast<int>(last) + 1) |
               std::views::transform([](int number) { return WeaponId{number}; });
    }
};

namespace weapon {

inline constexpr WeaponId kNone{0};

inline constexpr WeaponRange kGuns{WeaponId{1}, WeaponId{10}};
inline constexpr WeaponRange kPistols{WeaponId{13}, WeaponId{22}};
inline constexpr WeaponRange kBombs{WeaponId{25}, WeaponId{31}};
inline constexpr WeaponRange kHelpItems{WeaponId{34}, WeaponId{38}};

inline constexpr WeaponId kKrakenKing{1};
inline constexpr WeaponId kSharkRocket{2};
inline constexpr WeaponId kOldBarnacle{3};
inline constexpr WeaponId kBigTuba{4};
inline constexpr WeaponId kBambooRattler{5};
inline constexpr WeaponId kAnchorBow{6};
inline constexpr WeaponId kSwordfish{7};
inline constexpr WeaponId kPineapplePopper{8};
inline constexpr WeaponId kThunderEel{9};
inline constexpr WeaponId kLavaDragon{10};

inline constexpr WeaponId kTrustyFlint{13};
inline constexpr WeaponId kTopBanana{14};
inline constexpr WeaponId kChatterbox{15};
inline constexpr WeaponId kPufferPuff{16};
inline constexpr WeaponId kHelmSix{17};
inline constexpr WeaponId kLobsterSnap{18};
inline constexpr WeaponId kSeaStallion{19};
inline constexpr WeaponId kLongLook{20};
inline constexpr WeaponId kPearlSpitter{21};
inline constexpr WeaponId kTidalWhale{22};

inline constexpr WeaponId kDepthKeg{25};
inline constexpr WeaponId kCocoBoom{26};
inline constexpr WeaponId kHotSauce{27};
inline constexpr WeaponId kTikiInferno{28};
inline constexpr WeaponId kUrchinMine{29};
inline constexpr WeaponId kSnowGlobe{30};
inline constexpr WeaponId kWakeUpCall{31};

inline constexpr WeaponId kSergeantShell{34};
inline constexpr WeaponId kSkyGalleon{35};
inline constexpr WeaponId kPelicanPost{36};
inline constexpr WeaponId kPuffinAce{37};
inline constexpr WeaponId kFirePhoenix{38};

constexpr bool isFirearm(WeaponId id) {
    return kGuns.contains(id) || kPistols.contains(id);
}

}  // namespace weapon
