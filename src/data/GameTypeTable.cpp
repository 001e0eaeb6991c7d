/*
 * Holds the rules of the game types as constant data and finds a row by its type. `findRow` tells
 * callers whether a type exists, and `rowOf` always gives them a row to play by. Both search the
 * same array that `rows` exposes, so a new type needs only its row here and its value in the enum
 * for the lookups to find it.
 */
#include "data/GameTypeTable.h"

#include <array>

#include "core/Lookup.h"

namespace gameTypes {
namespace {

// A row names only what differs from the defaults in `GameTypeRow`. `HoldLine`, for example, sets
// no arrival, so its enemies come from the left, and they lunge because `lunges` defaults to true.
// Changing a default therefore changes each row that leaves the field out. The fields must be
// named in the order of their declaration, or the code does not compile. The first row has to stay
// first, as `rowOf` falls back on it. The sign keys go from "gametype3" to "gametype5" because
// "gametype4" belongs to the endless voyage.
constexpr std::array kRows{
    GameTypeRow{.type = GameType::DefendTreasure,
                .signs = {"gametype1"},
                .mapSign = nullptr,
                .goalBanner = "ready2",
                .goalCloth = "ready2cloth.png",
                .failText = "failtext",
                .bar = BarCounts::Treasure,
                .emptyBarLoses = true,
                .hoard = Hoard::Ship,
                .atTheLine = AtTheLine::Steals,
                .escapes = Escapes::ThoseLeaving,
                .enemiesTaunt = true,
                .leftEdgeReactions = true,
                .suppliesInBoxes = true,
                .offersRevival = true},
    GameTypeRow{.type = GameType::RobGold,
                .signs = {"gametype2", "tarrowtip"},
                .mapSign = "typetarrow.png",
                .goalBanner = "ready4",
                .goalCloth = "ready4cloth.png",
                .failText = "tarrowtext",
                .bar = BarCounts::GoldToRob,
                .barIsTarget = true,
                .arrival = Arrival::RobbersFromRight,
                .escapes = Escapes::Everyone,
                .enemiesTalk = false},
    GameTypeRow{.type = GameType::HoldLine,
                .signs = {"gametype3", "killtip"},
                .mapSign = "typekill.png",
                .goalBanner = "ready3",
                .goalCloth = "ready3cloth.png",
                .failText = "killtext",
                .bar = BarCounts::Events,
                .emptyBarLoses = true,
                .waterHole = true,
                .atTheLine = AtTheLine::Counts},
    GameTypeRow{.type = GameType::DefendDiamondBoat,
                .signs = {"gametype5"},
                .mapSign = "typedia.png",
                .goalBanner = "ready5",
                .goalCloth = "ready5cloth.png",
                .failText = "diaboatfail",
                .bar = BarCounts::Nothing,
                .hoard = Hoard::DiamondBoat,
                .arrival = Arrival::BothSides,
                .checksDiamondBoat = true,
                .lunges = false,
                .storms = false},
    GameTypeRow{.type = GameType::Ambush,
                .signs = {"gametype6", "killtip"},
                .mapSign = "typegun.png",
                .goalBanner = "ready6",
                .goalCloth = "ready6cloth.png",
                .failText = "guntypefail",
                .bar = BarCounts::Events,
                .emptyBarLoses = true,
                .arrival = Arrival::FadeInAndOut,
                .lunges = false,
                .steadyWaves = true,
                .storms = false},
    GameTypeRow{.type = GameType::DeliverPumpkins,
                .signs = {"gametype7", "killtip"},
                .mapSign = "typepump.png",
                .goalBanner = "ready7",
                .goalCloth = "ready7cloth.png",
                .failText = "pumptypefail",
                .bar = BarCounts::Events,
                .barIsTarget = true,
                .waterHole = true,
                .arrival = Arrival::PumpkinHunters,
                .carriesCargo = true,
                .steadyWaves = true,
                .pauseStopsEnemies = true,
                .treeGodStaysHome = true},
};

}  // namespace

// The span refers to constant static data, so it may be kept for as long as the program runs.
std::span<const GameTypeRow> rows() {
    return kRows;
}

// Compares the `type` field of the rows, so their order does not matter to this search.
const GameTypeRow* findRow(GameType type) {
    return findElement(kRows, type, &GameTypeRow::type);
}

// Returns a reference and never null, which spares callers a check. Use `findRow` where an unknown
// type has to be noticed, as the gate loader does.
const GameTypeRow& rowOf(GameType type) {
    const GameTypeRow* row = findRow(type);
    return row ? *row : kRows.front();
}

}  // namespace gameTypes
