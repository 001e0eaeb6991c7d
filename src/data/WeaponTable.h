// The weapon table: one row for each of the 32 weapons, with its resource id and every rule of play
// that its definition file does not give. How a gun's shot flies and what its blast covers, how
// long a held trigger rests between shots, whether the magazine counts down in battle, the reload
// sound, how a bomb is thrown and what it does where it lands, whom a help item calls and the voice
// that names it, the videos that unlock it and the rewards that offer it are fields here, so a
// weapon's rules have one home.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "core/SoundId.h"
#include "data/WeaponId.h"
#include "engine/base/Geometry.h"

enum class ShotFlight {
    /// Hits where it is aimed at once; the tracer is for show.
    Tracer,
    /// Flies to the crosshair and blasts a square there.
    Rocket,
    /// Like the rocket, smaller and with a splash.
    WaterBall,
    /// Four pellets around the crosshair, each hitting on its own.
    Pellets,
};

/// Watching so many videos unlocks the weapon, and once it is owned each one adds stock.
struct VideoUnlock {
    /// The host's name for the video.
    const char* slot;
    int videosToUnlock;
    int stockPerVideo = 0;
    /// The number in the profile's key for the count of videos watched.
    int counterKey;
};

/// What a bomb does where it lands.
enum class BombLanding {
    /// Not a bomb: nothing.
    None,
    /// Sinks, and blows up under the water a while later.
    Sinks,
    /// Bursts at once.
    Bursts,
    /// One field of fire, kept on the water.
    Burns,
    /// Four fields of fire about the spot.
    BurnsAround,
    /// Floats until an enemy comes near.
    Mine,
    /// Freezes the enemies about the spot.
    Freezes,
    /// Ticks, then hits the whole sea.
    Charge,
};

/// Which of the rewards may hand the weapon out: the lucky wheel unlocks a gun or a pistol and
/// gives stock of a bomb or a help item; the daily gift gives stock.
struct PrizeOffers {
    bool wheel = false;
    bool dailyGift = false;
};

/// How a bomb sits in the hand, flies to its target and what it does there.
struct BombThrow {
    BombLanding landing = BombLanding::None;
    float rotation = 30;
    float scale = 1.2f;
    /// None for a little, at random.
    std::optional<float> spin;
    /// A flame on the bomb in hand.
    std::optional<engine::Point> wick;
    float wickScale = 1;
};

/// Who comes at a help item's call.
enum class Helper { Swimmer, Galleon, Pelican, Puffin, Phoenix };

/// A help item: whom it calls, the words that announce it and the voice that says them in Chinese.
struct HelpCall {
    Helper helper;
    SoundId voice;
    /// The localized picture of the words.
    const char* words;
};

struct WeaponRow {
    WeaponId id;
    ResourceId resourceId;
    ShotFlight flight = ShotFlight::Tracer;
    /// The rest between two cycles of a held trigger, for a weapon that fires by itself and for one
    /// that fires single shots.
    float automaticPause = 0;
    float singleShotPause = 0.6f;
    /// Whether firing empties the magazine. Most guns keep it full and count only their reloads.
    bool countsMagazine = false;
    /// None for one of the common reload sounds, at random.
    std::optional<SoundId> reloadSound;
    bool shellsToRight = false;
    /// The animation of a pellet's splash; the pellet's picture is this name and "_bullet.png".
    const char* pelletSplash = "";
    /// The side of the square that the weapon's blast hits, for rockets, water balls and bombs.
    float blastSide = 0;
    BombThrow bombThrow;
    /// For a help item only.
    std::optional<HelpCall> help;
    std::optional<VideoUnlock> video;
    PrizeOffers offeredBy;
    /// A help item that shows another's animation in the hand.
    WeaponId animationOf = weapon::kNone;
};

namespace weapon {

std::span<const WeaponRow> rows();
/// Null for a number that is no weapon.
const WeaponRow* findRow(WeaponId id);
/// A number that is no weapon gets the rules of a plain gun.
const WeaponRow& rowOf(WeaponId id);
/// The weapons of the range that the lucky wheel offers, or the daily gift, in the order of their
/// ids.
std::vector<WeaponId> wheelPrizes(WeaponRange range);
std::vector<WeaponId> dailyGifts(WeaponRange range);

}  // namespace weapon
