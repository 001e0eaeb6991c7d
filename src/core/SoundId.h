// The numbers under which the sound lists name music and effects. Where one event has several
// takes, they are numbered in a row and a `SoundRun` picks one.
#pragma once

#include "engine/base/Random.h"

// The values are the numbers in the "num" attributes of the sound lists, so changing one here
// means changing the lists too. Not every number in use has a name: runs and `weaponShot` make ids
// by casting.
enum class SoundId {
    DialogOpen = 6,
    DialogButton = 7,
    Door = 8,
    SavingDoor = 159,
    PageTurn = 9,
    Buy = 130,
    Equip = 131,
    Sailing = 160,
    Mermaid = 200,

    SwimmerGun = 41,
    RevolverReload = 73,
    DryClick = 83,
    WeaponChange = 84,
    Crow = 85,
    Rain = 157,
    WaveBanner = 90,
    Victory = 91,
    Defeat = 92,
    Cheer = 207,

    Fire = 110,
    Frost = 111,
    FallingBomb = 112,
    DepthBlast = 135,
    Blast = 136,
    MineBlast = 137,
    ChargeBlast = 138,
    Ticking = 139,

    GalleonArrives = 142,
    GalleonFires = 143,
    CannonFires = 153,
    CannonLands = 156,
    SwimmerVoice = 140,
    GalleonVoice = 141,
    PelicanVoice = 212,
    PuffinVoice = 152,
    PhoenixVoice = 154,

    FireGod = 220,
    TreeGod = 221,
    FrostGod = 222,
    EvilGod = 223,

    WoodHit = 63,
    ThiefSplash = 95,
    LoadSplash = 96,
    FlyerArrives = 122,
    FlyerDashes = 123,
    FlyerDies = 124,
    FlyingBossArrives = 158,
    SpartanArrives = 201,
    Octopus = 202,
    MermaidAttack = 203,
};

// Covers `first` to `first + count - 1`, so {60, 3} is 60, 61 and 62. The index is not checked
// against `count`.
struct SoundRun {
    int first;
    int count;

    /// From 0.
    constexpr SoundId operator[](int index) const { return SoundId{first + index}; }
    /// Draws one random number.
    SoundId any() const { return (*this)[engine::randomBelow(count)]; }
};

namespace sounds {

inline constexpr SoundRun kMenuMusic{1, 5};
// Takes 2 to 5, which are the menu's tracks without its first.
inline constexpr SoundRun kBattleMusic{2, 4};
inline constexpr SoundRun kBosunTalk{10, 3};
inline constexpr SoundRun kMetalHit{60, 3};
inline constexpr SoundRun kReload{70, 3};
inline constexpr SoundRun kShellDrop{80, 3};
inline constexpr SoundRun kGore{93, 2};
inline constexpr SoundRun kThrow{97, 2};
inline constexpr SoundRun kThunder{99, 2};
inline constexpr SoundRun kBoatSink{101, 2};
inline constexpr SoundRun kGrunt{115, 6};
// The first two takes of `kGrunt`, which spans 115 to 120.
inline constexpr SoundRun kStealGrunt{115, 2};
// 118 to 120, the last three takes of `kGrunt`, so renumbering that run affects this one as well.
inline constexpr SoundRun kBubbleVoice{118, 3};
inline constexpr SoundRun kChineseCallOut{180, 4};
inline constexpr SoundRun kChineseBubbleVoice{184, 4};
// Ends at 206, right before `Cheer` at 207; a longer run would pick that up as a take.
inline constexpr SoundRun kCoin{204, 3};
inline constexpr SoundRun kDeathCry{210, 2};
inline constexpr SoundRun kCallOut{300, 2};

// A path instead of an id, so it can play without the table, which is still being filled when the
// title music starts.
inline constexpr char kTitleMusic[] = "sound/bg1.mp3";

/// The shot of a gun or pistol.
constexpr SoundId weaponShot(int resourceId) {
    // Resource 22, for instance, gives sound 41.
    return SoundId{resourceId + 19};
}

}  // namespace sounds
