#include "enemies/RoleFactory.h"

#include <algorithm>
#include <initializer_list>

#include "enemies/Chance.h"
#include "enemies/bosses/BossAnimRole.h"
#include "enemies/bosses/MermaidAnimRole.h"
#include "enemies/bosses/OctopusAnimRole.h"
#include "enemies/kinds/BirdCarried.h"
#include "enemies/kinds/Npc10AnimRole.h"
#include "enemies/kinds/Npc11AnimRole.h"
#include "enemies/kinds/Npc12AnimRole.h"
#include "enemies/kinds/Npc13AnimRole.h"
#include "enemies/kinds/Npc14AnimRole.h"
#include "enemies/kinds/Npc15AnimRole.h"
#include "enemies/kinds/Npc4AnimRole.h"
#include "enemies/kinds/Npc6AnimRole.h"
#include "enemies/kinds/Npc7AnimRole.h"
#include "enemies/kinds/Npc8AnimRole.h"
#include "enemies/kinds/PumpkinRole.h"
#include "enemies/kinds/Rowers.h"
#include "enemies/kinds/TreasureEaters.h"
#include "engine/base/Log.h"

using namespace engine;
using enum GameType;

namespace {

constexpr unsigned setOf(std::initializer_list<GameType> types) {
    unsigned set = 0;
    for (const GameType type : types) set |= 1u << static_cast<int>(type);
    return set;
}

template <class Role>
BasMultiAnimRole* build(BattleField& field) {
    return make<Role>(field);
}

/// How a kind takes the field.
enum class Arrival {
    SailsIn,
    /// Takes one of the three boss rows instead.
    BossRow,
    /// The player's own cargo, which sails from the left towards the end of the line.
    Cargo,
};

/// One kind of enemy. Everything that tells the kinds apart is here, or in its class, its record
/// in the enemy data and its pictures, which are all named after its number.
struct KindRow {
    NpcKind kind;
    BasMultiAnimRole* (*build)(BattleField&);
    /// The band of y in which it enters.
    int lowestY;
    int spreadY;
    /// 0 for none: the book's pages go from 1 without a gap.
    int bookPage = 0;
    float bookScale = 1;
    /// Whether the crew's grunt sends it lunging at the treasure.
    bool lunges = false;
    Arrival arrival = Arrival::SailsIn;
    unsigned refusedIn = 0;
    /// How far off the view it starts.
    float runUp = 100;
};

constexpr unsigned kEscorts = setOf({DefendDiamondBoat, DeliverPumpkins});
constexpr unsigned kAllButDefence = ~setOf({DefendTreasure});

using enum NpcKind;
using enum Arrival;

// clang-format off
constexpr KindRow kKinds[] = {
    {Swabby, build<Npc1AnimRole>, 80, 300, 1, 0.9f, true},
    {KegHead, build<Npc2AnimRole>, 80, 300, 2, 0.9f, true},
    {Cookie, build<Npc3AnimRole>, 80, 300, 3, 0.9f, true},
    {Ducky, build<Npc4AnimRole>, 70, 310, 4, 0.9f, true},
    {Dangler, build<Npc5AnimRole>, 180, 240, 5, 0.75f, true, SailsIn, kEscorts},
    {Clanker, build<Npc6AnimRole>, 90, 290, 6, 0.9f, true},
    {Kaboomer, build<Npc7AnimRole>, 100, 250, 7, 0.9f, true, SailsIn, 0, 200},
    {LassoLou, build<Npc8AnimRole>, 100, 250, 8, 0.9f, true},
    {FogPuffer, build<Npc9AnimRole>, 120, 250, 9, 0.9f, true, SailsIn, kEscorts},
    {RivetShark, build<Npc10AnimRole>, 70, 310, 10, 0.9f, true},
    {StormSpartan, build<Npc11AnimRole>, 160, 120, 11, 1, true},
    {BaronFlyfish, build<Npc12AnimRole>, 120, 220, 12, 0.9f, true},
    {DiveWitch, build<Npc13AnimRole>, 80, 300, 13, 0.9f, true, SailsIn, setOf({DeliverPumpkins})},
    {RedEye, build<Npc14AnimRole>, 100, 250, 14},
    {CaptainBot, build<Npc15AnimRole>, 80, 300, 15, 1, false, SailsIn, kEscorts},
    {Inkbeard, build<OctopusAnimRole>, 100, 200, 16, 0.6f, false, SailsIn,
        kEscorts | setOf({RobGold})},
    {Nibbler, build<Npc17AnimRole>, 80, 300, 17, 1, false, SailsIn, kEscorts},
    {SkyGulper, build<BossAnimRole>, 230, 0, 18, 0.6f, false, BossRow, kAllButDefence},
    {Sirenling, build<Npc19AnimRole>, 70, 310, 19},
    {SirenQueen, build<MermaidAnimRole>, 230, 0, 20, 0.6f, false, BossRow, kAllButDefence},
    {Pumpkin, build<PumpkinRole>, 230, 0, 0, 1, false, Cargo},
};
// clang-format on

constexpr bool pagesRunFromOne() {
    int pages = 0;
    for (const KindRow& row : kKinds) pages += row.bookPage > 0;
    for (int page = 1; page <= pages; ++page) {
        if (std::ranges::count(kKinds, page, &KindRow::bookPage) != 1) return false;
    }
    return true;
}
static_assert(pagesRunFromOne(), "each page of the book shows one kind");

const KindRow* findRow(NpcKind kind) {
    const auto row = std::ranges::find(kKinds, kind, &KindRow::kind);
    return row == std::end(kKinds) ? nullptr : row;
}

BasMultiAnimRole* buildRole(NpcKind kind, BattleField& field) {
    const KindRow* row = findRow(kind);
    if (!row) {
        logLine("unknown npc id=", kind);
        return nullptr;
    }
    BasMultiAnimRole* role = row->build(field);
    role->initById(kind);
    return role;
}

}  // namespace

std::vector<NpcKind> allKinds() {
    std::vector<NpcKind> kinds;
    for (const KindRow& row : kKinds) kinds.push_back(row.kind);
    return kinds;
}

bool isKnownKind(NpcKind kind) {
    return findRow(kind);
}

bool isKindAdmitted(NpcKind kind, GameType type) {
    const KindRow* row = findRow(kind);
    return row && !(row->refusedIn & setOf({type}));
}

bool standsInBossRow(NpcKind kind) {
    const KindRow* row = findRow(kind);
    return row && row->arrival == BossRow;
}

bool isCargo(NpcKind kind) {
    const KindRow* row = findRow(kind);
    return row && row->arrival == Cargo;
}

bool lungesWithTheCrew(NpcKind kind) {
    const KindRow* row = findRow(kind);
    return row && row->lunges;
}

int bookPageCount() {
    return static_cast<int>(
        std::ranges::count_if(kKinds, [](const KindRow& row) { return row.bookPage > 0; }));
}

NpcKind kindOnBookPage(int page) {
    const auto row = std::ranges::find(kKinds, page, &KindRow::bookPage);
    return page > 0 && row != std::end(kKinds) ? row->kind : NpcKind::None;
}

Point randomEntryPoint(NpcKind kind, float visibleLeft) {
    const KindRow* row = findRow(kind);
    return row ? Point{visibleLeft - row->runUp, firstPlusRandomBelow(row->lowestY, row->spreadY)}
               : Point{};
}

BasMultiAnimRole* createRole(NpcKind kind, BattleField& field) {
    BasMultiAnimRole* role = buildRole(kind, field);
    if (role) role->calculateMergeRect();
    return role;
}

BasMultiAnimRole* createStandRole(NpcKind kind, BattleField& field) {
    const KindRow* row = findRow(kind);
    if (!row || row->bookPage == 0) {
        logLine("unknown npc id=", kind);
        return nullptr;
    }
    BasMultiAnimRole* role = buildRole(kind, field);
    role->setScale(row->bookScale);
    role->startForStand();
    return role;
}
