/*
 * Holds one constant row for each weapon, joining its weapon id to its resource id and to whatever
 * sets it apart in battle, in the shop and among the prizes. `findRow` and `rowOf` look a row up
 * by weapon id and differ in how they answer for an id without one. `wheelPrizes` and `dailyGifts`
 * both filter the same rows through `offered`, so a weapon joins or leaves the prizes by its row
 * alone.
 */
#include "data/WeaponTable.h"

#include <array>
#include <ostream>

#include "core/Lookup.h"

// The cast is needed: a scoped enum does not turn into a number by itself, and `out << id` would
// call this operator again without end.
std::ostream& operator<<(std::ostream& out, WeaponId id) {
    return out << static_cast<int>(id);
}

namespace weapon {
namespace {

// The two sets of offers that the rows use. A row that names neither keeps the default of
// `offeredBy`. In the rows below, designated initializers must follow the order in which
// `WeaponRow` declares its fields, and the resource id must not be mistaken for the weapon id:
// `kSwordfish` is weapon 7 with resource 14, while resource 7 belongs to `kBigTuba`, weapon 4.
constexpr PrizeOffers kWheel{.wheel = true};
constexpr PrizeOffers kWheelAndGift{.wheel = true, .dailyGift = true};

// clang-format off
constexpr std::array kRows{
    WeaponRow{.id = kKrakenKing, .resourceId = ResourceId{1}},
    WeaponRow{.id = kSharkRocket, .resourceId = ResourceId{2}, .flight = ShotFlight::Rocket,
              .countsMagazine = true, .blastSide = 200,
              .video = VideoUnlock{.slot = "6", .videosToUnlock = 15, .counterKey = 1},
              .offeredBy = kWheel},
    WeaponRow{.id = kOldBarnacle, .resourceId = ResourceId{6}},
    WeaponRow{.id = kBigTuba, .resourceId = ResourceId{7}, .flight = ShotFlight::Pellets,
              .automaticPause = 0.35f, .pelletSplash = "guneffect1"},
    WeaponRow{.id = kBambooRattler, .resourceId = ResourceId{9}, .offeredBy = kWheel},
    WeaponRow{.id = kAnchorBow, .resourceId = ResourceId{10},
              .video = VideoUnlock{.slot = "7", .videosToUnlock = 8, .counterKey = 2}},
    WeaponRow{.id = kSwordfish, .resourceId = ResourceId{14}, .offeredBy = kWheel},
    WeaponRow{.id = kPineapplePopper, .resourceId = ResourceId{15}, .offeredBy = kWheel},
    WeaponRow{.id = kThunderEel, .resourceId = ResourceId{17}, .offeredBy = kWheel},
    WeaponRow{.id = kLavaDragon, .resourceId = ResourceId{18}, .offeredBy = kWheel},

    WeaponRow{.id = kTrustyFlint, .resourceId = ResourceId{3}},
    WeaponRow{.id = kTopBanana, .resourceId = ResourceId{21},
              .video = VideoUnlock{.slot = "12", .videosToUnlock = 8, .counterKey = 3}},
    WeaponRow{.id = kChatterbox, .resourceId = ResourceId{22}},
    WeaponRow{.id = kPufferPuff, .resourceId = ResourceId{8}, .flight = ShotFlight::Pellets,
              .automaticPause = 0.2f, .pelletSplash = "guneffect2", .offeredBy = kWheel},
    WeaponRow{.id = kHelmSix, .resourceId = ResourceId{12}, .reloadSound = SoundId::RevolverReload,
              .shellsToRight = true, .offeredBy = kWheel},
    WeaponRow{.id = kLobsterSnap, .resourceId = ResourceId{13}, .offeredBy = kWheel},
    WeaponRow{.id = kSeaStallion, .resourceId = ResourceId{25}},
    WeaponRow{.id = kLongLook, .resourceId = ResourceId{26},
              .video = VideoUnlock{.slot = "13", .videosToUnlock = 8, .counterKey = 4}},
    WeaponRow{.id = kPearlSpitter, .resourceId = ResourceId{16}, .offeredBy = kWheel},
    WeaponRow{.id = kTidalWhale, .resourceId = ResourceId{28}, .flight = ShotFlight::WaterBall,
              .singleShotPause = 0.5f, .blastSide = 120},

    WeaponRow{.id = kDepthKeg, .resourceId = ResourceId{31}, .blastSide = 160,
              .bombThrow = {.landing = BombLanding::Sinks, .spin = -60},
              .offeredBy = kWheelAndGift},
    WeaponRow{.id = kCocoBoom, .resourceId = ResourceId{32}, .blastSide = 120,
              .bombThrow = {.landing = BombLanding::Bursts, .rotation = 40, .scale = 0.8f},
              .offeredBy = kWheelAndGift},
    WeaponRow{.id = kHotSauce, .resourceId = ResourceId{33},
              .bombThrow = {.landing = BombLanding::Burns, .rotation = 40, .scale = 0.75f,
                            .wick = engine::Point{275, 310}, .wickScale = 0.8f},
              .video = VideoUnlock{.slot = "10", .videosToUnlock = 1, .stockPerVideo = 2,
                                   .counterKey = 5}, .offeredBy = kWheelAndGift},
    WeaponRow{.id = kTikiInferno, .resourceId = ResourceId{34},
              .bombThrow = {.landing = BombLanding::BurnsAround, .wick = engine::Point{340, 395}},
              .offeredBy = kWheelAndGift},
    WeaponRow{.id = kUrchinMine, .resourceId = ResourceId{35}, .blastSide = 120,
              .bombThrow = {.landing = BombLanding::Mine}, .offeredBy = kWheelAndGift},
    WeaponRow{.id = kSnowGlobe, .resourceId = ResourceId{36},
              .bombThrow = {.landing = BombLanding::Freezes},
              .video = VideoUnlock{.slot = "11", .videosToUnlock = 1, .stockPerVideo = 1,
                                   .counterKey = 6}, .offeredBy = kWheel},
    WeaponRow{.id = kWakeUpCall, .resourceId = ResourceId{37},
              .bombThrow = {.landing = BombLanding::Charge, .spin = -30}},

    WeaponRow{.id = kSergeantShell, .resourceId = ResourceId{40},
              .help = HelpCall{Helper::Swimmer, SoundId::SwimmerVoice, "help1txt"},
              .offeredBy = kWheel, .animationOf = kSkyGalleon},
    WeaponRow{.id = kSkyGalleon, .resourceId = ResourceId{41},
              .help = HelpCall{Helper::Galleon, SoundId::GalleonVoice, "help2txt"},
              .offeredBy = kWheelAndGift},
    WeaponRow{.id = kPelicanPost, .resourceId = ResourceId{42},
              .help = HelpCall{Helper::Pelican, SoundId::PelicanVoice, "help3txt"},
              .offeredBy = kWheelAndGift},
    WeaponRow{.id = kPuffinAce, .resourceId = ResourceId{43},
              .help = HelpCall{Helper::Puffin, SoundId::PuffinVoice, "help4txt"},
              .offeredBy = kWheelAndGift},
    WeaponRow{.id = kFirePhoenix, .resourceId = ResourceId{44},
              .help = HelpCall{Helper::Phoenix, SoundId::PhoenixVoice, "help5txt"},
              .video = VideoUnlock{.slot = "8", .videosToUnlock = 10, .counterKey = 7},
              .animationOf = kPelicanPost},
};
// clang-format on

constexpr WeaponRow kNoWeapon{.id = kNone, .resourceId = {}};

}  // namespace

std::span<const WeaponRow> rows() {
    return kRows;
}

// Gives null for an id without a row, so use this one where a missing weapon must be told from a
// real one.
const WeaponRow* findRow(WeaponId id) {
    return findElement(kRows, id, &WeaponRow::id);
}

// Always gives a row that can be read without a test. `kNone` and the gaps between the ranges,
// such as 11 or 24, get `kNoWeapon`, whose id is 0 and not the id that was asked for.
const WeaponRow& rowOf(WeaponId id) {
    const WeaponRow* row = findRow(id);
    return row ? *row : kNoWeapon;
}

namespace {

// The member pointer chooses which flag of the offers is tested, so both kinds of prize share one
// loop. The result is a new list in table order, and it is empty when nothing in the range is
// offered.
std::vector<WeaponId> offered(bool PrizeOffers::*reward, WeaponRange range) {
    std::vector<WeaponId> ids;
    for (const WeaponRow& row : kRows) {
        if (row.offeredBy.*reward && range.contains(row.id)) ids.push_back(row.id);
    }
    return ids;
}

}  // namespace

// For `weapon::kPistols` this gives 16, 17, 18 and 21.
std::vector<WeaponId> wheelPrizes(WeaponRange range) {
    return offered(&PrizeOffers::wheel, range);
}

// For `weapon::kHelpItems` this gives 35, 36 and 37. No gun or pistol is marked as a gift, so
// those ranges give an empty list, which a caller must expect before picking from it.
std::vector<WeaponId> dailyGifts(WeaponRange range) {
    return offered(&PrizeOffers::dailyGift, range);
}

}  // namespace weapon
