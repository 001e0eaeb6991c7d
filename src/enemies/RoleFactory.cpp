/*
 * Builds enemies and answers questions about their kinds out of one constant table with a row for
 * each kind. The lookups go through the row: a kind without one gets a null, a false or an empty
 * point instead of an error. Roles for battle and for the enemy book are constructed and set up by
 * the same steps, and differ only in what is done to them afterwards. A new kind needs a row here,
 * and the build itself checks that the book's pages still fit together.
 */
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
#include "engine/base/Strings.h"

using namespace engine;
using enum GameType;

namespace {

// Packs game types into one number, a bit for each at the place of its enum value: types valued 0
// and 3 give 1 + 8 = 9. The values must therefore stay below the number of bits in an unsigned.
constexpr unsigned setOf(std::initializer_list<GameType> types) {
    unsigned set = 0;
    for (const GameType type : types) set |= 1u << static_cast<int>(type);
    return set;
}

// Gives each role class a plain function of the same signature, so that a constant table can hold
// the way to construct it.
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
/// in the enemy data and its pictures. The record is named after its number, and so are the
/// pictures unless the row names their stem.
struct KindRow {
    NpcKind kind;
    // Only constructs the role; its kind and pictures are given to it afterwards, in `buildRole`.
    BasMultiAnimRole* (*build)(BattleField&);
    /// The band of y in which it enters.
    int lowestY;
    // How many whole values the band holds, not its upper end: 80 with a spread of 300 gives 80 to
    // 379.
    int spreadY;
    /// 0 for none: the book's pages go from 1 without a gap.
    int bookPage = 0;
    // Applied to the figure in the book only; a role made for battle is not scaled here.
    float bookScale = 1;
    /// Whether the crew's grunt sends it lunging at the treasure.
    bool lunges = false;
    Arrival arrival = Arrival::SailsIn;
    // The game types that do not admit this kind, as a set from `setOf`; 0 admits it in all of
    // them.
    unsigned refusedIn = 0;
    /// How far off the view it starts.
    float runUp = 100;
    /// What the names of its own pictures begin with; none for "npc" and its number.
    const char* looks = nullptr;
    /// One of the great enemies that a gate may send two of at once.
    bool boss = false;
};

constexpr unsigned kEscorts = setOf({DefendDiamondBoat, DeliverPumpkins});
// Being a complement, this also refuses any game type that is added to the enum later.
constexpr unsigned kAllButDefence = ~setOf({DefendTreasure});

using enum NpcKind;
using enum Arrival;

// clang-format off
constexpr KindRow kKinds[] = {
    {.kind = Swabby, .build = build<Npc1AnimRole>, .lowestY = 80, .spreadY = 300, .bookPage = 1, .bookScale = 0.9f, .lunges = true},
    {.kind = KegHead, .build = build<Npc2AnimRole>, .lowestY = 80, .spreadY = 300, .bookPage = 2, .bookScale = 0.9f, .lunges = true},
    {.kind = Cookie, .build = build<Npc3AnimRole>, .lowestY = 80, .spreadY = 300, .bookPage = 3, .bookScale = 0.9f, .lunges = true},
    {.kind = Ducky, .build = build<Npc4AnimRole>, .lowestY = 70, .spreadY = 310, .bookPage = 4, .bookScale = 0.9f, .lunges = true},
    {.kind = Dangler, .build = build<Npc5AnimRole>, .lowestY = 180, .spreadY = 240, .bookPage = 5, .bookScale = 0.75f, .lunges = true,
        .refusedIn = kEscorts},
    {.kind = Clanker, .build = build<Npc6AnimRole>, .lowestY = 90, .spreadY = 290, .bookPage = 6, .bookScale = 0.9f, .lunges = true},
    {.kind = Kaboomer, .build = build<Npc7AnimRole>, .lowestY = 100, .spreadY = 250, .bookPage = 7, .bookScale = 0.9f, .lunges = true,
        .runUp = 200},
    {.kind = LassoLou, .build = build<Npc8AnimRole>, .lowestY = 100, .spreadY = 250, .bookPage = 8, .bookScale = 0.9f, .lunges = true},
    {.kind = FogPuffer, .build = build<Npc9AnimRole>, .lowestY = 120, .spreadY = 250, .bookPage = 9, .bookScale = 0.9f, .lunges = true,
        .refusedIn = kEscorts},
    {.kind = RivetShark, .build = build<Npc10AnimRole>, .lowestY = 70, .spreadY = 310, .bookPage = 10, .bookScale = 0.9f, .lunges = true},
    {.kind = StormSpartan, .build = build<Npc11AnimRole>, .lowestY = 160, .spreadY = 120, .bookPage = 11, .lunges = true},
    {.kind = BaronFlyfish, .build = build<Npc12AnimRole>, .lowestY = 120, .spreadY = 220, .bookPage = 12, .bookScale = 0.9f, .lunges = true},
    {.kind = DiveWitch, .build = build<Npc13AnimRole>, .lowestY = 80, .spreadY = 300, .bookPage = 13, .bookScale = 0.9f, .lunges = true,
        .refusedIn = setOf({DeliverPumpkins})},
    {.kind = RedEye, .build = build<Npc14AnimRole>, .lowestY = 100, .spreadY = 250, .bookPage = 14},
    {.kind = CaptainBot, .build = build<Npc15AnimRole>, .lowestY = 80, .spreadY = 300, .bookPage = 15, .refusedIn = kEscorts},
    {.kind = Inkbeard, .build = build<OctopusAnimRole>, .lowestY = 100, .spreadY = 200, .bookPage = 16, .bookScale = 0.6f,
        .refusedIn = kEscorts | setOf({RobGold}), .looks = "octopus", .boss = true},
    {.kind = Nibbler, .build = build<Npc17AnimRole>, .lowestY = 80, .spreadY = 300, .bookPage = 17, .refusedIn = kEscorts},
    {.kind = SkyGulper, .build = build<BossAnimRole>, .lowestY = 230, .spreadY = 0, .bookPage = 18, .bookScale = 0.6f, .arrival = BossRow,
        .refusedIn = kAllButDefence, .looks = "boss", .boss = true},
    {.kind = Sirenling, .build = build<Npc19AnimRole>, .lowestY = 70, .spreadY = 310, .bookPage = 19, .looks = "smallmermaid"},
    {.kind = SirenQueen, .build = build<MermaidAnimRole>, .lowestY = 230, .spreadY = 0, .bookPage = 20, .bookScale = 0.6f, .arrival = BossRow,
        .refusedIn = kAllButDefence, .looks = "mermaid", .boss = true},
    {.kind = Pumpkin, .build = build<PumpkinRole>, .lowestY = 230, .spreadY = 0, .arrival = Cargo, .looks = "pumpkin"},
};
// clang-format on

constexpr bool pagesRunFromOne() {
    // Counts the rows that have a page, then wants each number from 1 up to that count exactly
    // once. That rules out gaps and duplicates together: pages 1, 2 and 4 make a count of 3, and
    // page 3 is not found.
    int pages = 0;
    for (const KindRow& row : kKinds) pages += row.bookPage > 0;
    for (int page = 1; page <= pages; ++page) {
        if (std::ranges::count(kKinds, page, &KindRow::bookPage) != 1) return false;
    }
    return true;
}
static_assert(pagesRunFromOne(), "each page of the book shows one kind");

// The pointer leads into the constant table, so it stays good for the whole run. The order of the
// rows does not matter to it.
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
    // The role has to be told its kind and the stem of its pictures before anything else is asked
    // of it, so both callers get it already set up.
    BasMultiAnimRole* role = row->build(field);
    role->setUpAs(kind, row->looks ? row->looks : concat("npc", kind));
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

// A kind without a row is refused everywhere. For one with a row, a single shared bit is enough to
// refuse: FogPuffer carries the escort types, so it is turned away in DeliverPumpkins.
bool isKindAdmitted(NpcKind kind, GameType type) {
    const KindRow* row = findRow(kind);
    return row && !(row->refusedIn & setOf({type}));
}

bool standsInBossRow(NpcKind kind) {
    const KindRow* row = findRow(kind);
    return row && row->arrival == BossRow;
}

// Not the same as standing in a boss row: Inkbeard is a boss, yet sails in like the common kinds.
bool isBoss(NpcKind kind) {
    const KindRow* row = findRow(kind);
    return row && row->boss;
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
    // The test for a page above 0 matters, because Pumpkin has page 0 for none and a search for 0
    // would find it.
    return page > 0 && row != std::end(kKinds) ? row->kind : NpcKind::None;
}

Point randomEntryPoint(NpcKind kind, float visibleLeft) {
    const KindRow* row = findRow(kind);
    // With the view's left edge at 50, Kaboomer starts at x = 50 - 200 = -150, and at a y from 100
    // to 349.
    return row ? Point{visibleLeft - row->runUp, firstPlusRandomBelow(row->lowestY, row->spreadY)}
               : Point{};
}

BasMultiAnimRole* createRole(NpcKind kind, BattleField& field) {
    BasMultiAnimRole* role = buildRole(kind, field);
    // The box is worked out from a role that is already set up, so this must come after
    // `buildRole`, which may have given null.
    if (role) role->calculateMergeRect();
    return role;
}

BasMultiAnimRole* createStandRole(NpcKind kind, BattleField& field) {
    const KindRow* row = findRow(kind);
    // A kind that has no page is refused just like an unknown one, and logged with the same words.
    if (!row || row->bookPage == 0) {
        logLine("unknown npc id=", kind);
        return nullptr;
    }
    // Needs no test for null, since the row has just been found. The role gets no early hit box,
    // as it only shows its moves.
    BasMultiAnimRole* role = buildRole(kind, field);
    role->setScale(row->bookScale);
    role->startForStand();
    return role;
}
