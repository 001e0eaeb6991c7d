#include "enemies/RoleFactory.h"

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

struct KindRow {
    BasMultiAnimRole* (*build)(BattleField&);
    int lowestY;
    int spreadY;
    float bookScale;
    unsigned refusedIn = 0;
    /// How far off the view it starts.
    float runUp = 100;
};

constexpr unsigned kEscorts = setOf({DefendDiamondBoat, DeliverPumpkins});
constexpr unsigned kAllButDefence = ~setOf({DefendTreasure});

constexpr KindRow kKinds[kNpcKindCount] = {
    {build<Npc1AnimRole>, 80, 300, 0.9f},
    {build<Npc2AnimRole>, 80, 300, 0.9f},
    {build<Npc3AnimRole>, 80, 300, 0.9f},
    {build<Npc4AnimRole>, 70, 310, 0.9f},
    {build<Npc5AnimRole>, 180, 240, 0.75f, kEscorts},
    {build<Npc6AnimRole>, 90, 290, 0.9f},
    {build<Npc7AnimRole>, 100, 250, 0.9f, 0, 200},
    {build<Npc8AnimRole>, 100, 250, 0.9f},
    {build<Npc9AnimRole>, 120, 250, 0.9f, kEscorts},
    {build<Npc10AnimRole>, 70, 310, 0.9f},
    {build<Npc11AnimRole>, 160, 120, 1},
    {build<Npc12AnimRole>, 120, 220, 0.9f},
    {build<Npc13AnimRole>, 80, 300, 0.9f, setOf({DeliverPumpkins})},
    {build<Npc14AnimRole>, 100, 250, 1},
    {build<Npc15AnimRole>, 80, 300, 1, kEscorts},
    {build<OctopusAnimRole>, 100, 200, 0.6f, kEscorts | setOf({RobGold})},
    {build<Npc17AnimRole>, 80, 300, 1, kEscorts},
    {build<BossAnimRole>, 230, 0, 0.6f, kAllButDefence},
    {build<Npc19AnimRole>, 70, 310, 1},
    {build<MermaidAnimRole>, 230, 0, 0.6f, kAllButDefence},
    {build<PumpkinRole>, 230, 0, 1},
};

const KindRow* findRow(NpcKind kind) {
    const int number = static_cast<int>(kind);
    return number >= 1 && number <= kNpcKindCount ? &kKinds[number - 1] : nullptr;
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

bool isKindAdmitted(NpcKind kind, GameType type) {
    const KindRow* row = findRow(kind);
    return row && !(row->refusedIn & setOf({type}));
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
    // The book has no page for the player's own cargo.
    if (kind == NpcKind::Pumpkin) {
        logLine("unknown npc id=", kind);
        return nullptr;
    }
    BasMultiAnimRole* role = buildRole(kind, field);
    if (!role) return nullptr;
    role->setScale(findRow(kind)->bookScale);
    role->startForStand();
    return role;
}
