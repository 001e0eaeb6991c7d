#include "data/WeaponTable.h"

#include <algorithm>
#include <array>

namespace weapon {
namespace {

// clang-format off
constexpr std::array kRows{
    WeaponRow{.id = kKrakenKing, .resourceId = 1},
    WeaponRow{.id = kSharkRocket, .resourceId = 2, .flight = ShotFlight::Rocket,
              .countsMagazine = true, .blastSide = 200,
              .video = VideoUnlock{.slot = "6", .videosToUnlock = 15, .counterKey = 1}},
    WeaponRow{.id = kOldBarnacle, .resourceId = 6},
    WeaponRow{.id = kBigTuba, .resourceId = 7, .flight = ShotFlight::Pellets,
              .automaticPause = 0.35f, .pelletSplash = "guneffect1"},
    WeaponRow{.id = kBambooRattler, .resourceId = 9},
    WeaponRow{.id = kAnchorBow, .resourceId = 10,
              .video = VideoUnlock{.slot = "7", .videosToUnlock = 8, .counterKey = 2}},
    WeaponRow{.id = kSwordfish, .resourceId = 14},
    WeaponRow{.id = kPineapplePopper, .resourceId = 15},
    WeaponRow{.id = kThunderEel, .resourceId = 17},
    WeaponRow{.id = kLavaDragon, .resourceId = 18},

    WeaponRow{.id = kTrustyFlint, .resourceId = 3},
    WeaponRow{.id = kTopBanana, .resourceId = 21,
              .video = VideoUnlock{.slot = "12", .videosToUnlock = 8, .counterKey = 3}},
    WeaponRow{.id = kChatterbox, .resourceId = 22},
    WeaponRow{.id = kPufferPuff, .resourceId = 8, .flight = ShotFlight::Pellets,
              .automaticPause = 0.2f, .pelletSplash = "guneffect2"},
    WeaponRow{.id = kHelmSix, .resourceId = 12, .reloadSound = SoundId::RevolverReload,
              .shellsToRight = true},
    WeaponRow{.id = kLobsterSnap, .resourceId = 13},
    WeaponRow{.id = kSeaStallion, .resourceId = 25},
    WeaponRow{.id = kLongLook, .resourceId = 26,
              .video = VideoUnlock{.slot = "13", .videosToUnlock = 8, .counterKey = 4}},
    WeaponRow{.id = kPearlSpitter, .resourceId = 16},
    WeaponRow{.id = kTidalWhale, .resourceId = 28, .flight = ShotFlight::WaterBall,
              .singleShotPause = 0.5f, .blastSide = 120},

    WeaponRow{.id = kDepthKeg, .resourceId = 31, .blastSide = 160},
    WeaponRow{.id = kCocoBoom, .resourceId = 32, .blastSide = 120},
    WeaponRow{.id = kHotSauce, .resourceId = 33,
              .video = VideoUnlock{.slot = "10", .videosToUnlock = 1, .stockPerVideo = 2,
                                   .counterKey = 5}},
    WeaponRow{.id = kTikiInferno, .resourceId = 34},
    WeaponRow{.id = kUrchinMine, .resourceId = 35, .blastSide = 120},
    WeaponRow{.id = kSnowGlobe, .resourceId = 36,
              .video = VideoUnlock{.slot = "11", .videosToUnlock = 1, .stockPerVideo = 1,
                                   .counterKey = 6}},
    WeaponRow{.id = kWakeUpCall, .resourceId = 37},

    WeaponRow{.id = kSergeantShell, .resourceId = 40, .animationOf = kSkyGalleon},
    WeaponRow{.id = kSkyGalleon, .resourceId = 41},
    WeaponRow{.id = kPelicanPost, .resourceId = 42},
    WeaponRow{.id = kPuffinAce, .resourceId = 43},
    WeaponRow{.id = kFirePhoenix, .resourceId = 44,
              .video = VideoUnlock{.slot = "8", .videosToUnlock = 10, .counterKey = 7},
              .animationOf = kPelicanPost},
};
// clang-format on

constexpr WeaponRow kNoWeapon{.id = kNone, .resourceId = 0};

}  // namespace

std::span<const WeaponRow> rows() {
    return kRows;
}

const WeaponRow* findRow(WeaponId id) {
    const auto found = std::ranges::find(kRows, id, &WeaponRow::id);
    return found == kRows.end() ? nullptr : &*found;
}

const WeaponRow& rowOf(WeaponId id) {
    const WeaponRow* row = findRow(id);
    return row ? *row : kNoWeapon;
}

}  // namespace weapon
