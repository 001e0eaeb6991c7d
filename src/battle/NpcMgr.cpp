// The enemy manager: how enemies come and go.
#include "battle/NpcMgr.h"

#include "battle/BattleMap.h"
#include "battle/GameBoard.h"
#include "battle/NpcTasker.h"
#include "battle/hero/GunActor.h"
#include "core/Shapes.h"
#include "data/GameTypeTable.h"
#include "enemies/Chance.h"
#include "enemies/HueTurn.h"
#include "enemies/RoleFactory.h"
#include "engine/base/Instance.h"
#include "engine/base/Log.h"

using namespace engine;

namespace {

/// How far outside the view a role starts.
constexpr float kRunUp = 100;
constexpr float kPumpkinLane = 230;
constexpr float kPumpkinGap = 200;
/// So many enemies always count, whether or not they are all dying.
constexpr int kCrowd = 6;
/// The dead this near the steal line are swept away by a revive.
constexpr float kReviveSweep = 200;

struct BossRow {
    float y;
    int rank;
};
/// The coat of a boss that comes while another of its kind is on the board: its colours turned
/// round the wheel, so that the sister wears other colours than the first, and a little dusk blue,
/// as if she were further off. Where the two meet, each shows against the other as a figure of its
/// own. Only the picture changes; where it stands and what hits it do not.
constexpr float kTwinHueTurn = 140;
constexpr Color kTwinDusk{200, 210, 240};

/// A boss that comes while others are on the board is drawn at least so far along the water from
/// each of them, aside from where it stands, and hit there, so that neither is lost behind the
/// other where their places lie close.
constexpr float kBossesApart = 220;

struct TwinCoat {
    std::shared_ptr<Shader> shader = hueTurnShader(kTwinHueTurn);
};

/// In the order in which they are taken.
constexpr std::array kBossRows{BossRow{230, 2}, BossRow{330, 1}, BossRow{130, 3}};

/// The weather that some kinds bring along, and how often.
struct Omen {
    NpcKind kind;
    int percent;
    int boatPercent;
    int flashes;
};
constexpr std::array kOmens{
    Omen{NpcKind::LassoLou, 59, 100, 3},   Omen{NpcKind::StormSpartan, 100, 49, 0},
    Omen{NpcKind::Inkbeard, 19, 100, 3},   Omen{NpcKind::SkyGulper, 19, 100, 0},
    Omen{NpcKind::SirenQueen, 19, 100, 0},
};

/// How far its own units go in those of its parent, where it stands: across the water, to the
/// other side on a turned role, and up.
Point unitsOf(const Node& role) {
    if (!role.parent()) return {1, 1};
    const Node& parent = *role.parent();
    const Point origin = parent.toLocal(role.toWorld({}));
    return {parent.toLocal(role.toWorld({1, 0})).x - origin.x,
            parent.toLocal(role.toWorld({0, 1})).y - origin.y};
}

int randomLane() {
    return firstPlusRandomBelow(70, 310);
}

void comeFromRight(NpcMgr::Role& role, const Rect& view) {
    role.setMirrored(true);
    role.setPosition({view.right() + kRunUp, randomLane()});
    role.setReverseSpeed();
}

int randomXInView(const Rect& view) {
    return firstPlusRandomBelow(view.left() + kRunUp, view.size.width - kRunUp);
}

}  // namespace

NpcMgr* NpcMgr::getInstance() {
    return &instance<NpcMgr>();
}

NpcMgr::NpcMgr() : m_records(NpcLoader::loadGameRecords()) {}

void NpcMgr::setGameBoard(GameBoard* board) {
    m_board = board;
}

bool NpcMgr::admits(NpcKind kind) const {
    if (!isKnownKind(kind)) logLine("unknown npc id=", kind);
    if (standsInBossRow(kind) && m_bosses.size() >= std::ssize(kBossRows)) return false;
    return isKindAdmitted(kind, getGameType());
}

NpcMgr::Role* NpcMgr::addNpc(NpcKind kind) {
    if (!m_board || m_board->isGamePaused() || !admits(kind)) return nullptr;
    Role* role = createRole(kind, *this);
    if (isBoss(kind) && hasOnBoard(kind))
        role->setFigureLook({.tint = kTwinDusk, .shader = instance<TwinCoat>().shader});
    const bool isPumpkin = isCargo(kind);
    if (standsInBossRow(kind)) {
        enterAsBoss(*role);
    } else {
        getBoardBatchNode()->addChild(role);
        role->setInitPos(isPumpkin ? getNextPumpKinPos()
                                   : randomEntryPoint(kind, getVisibleRect().left()));
    }
    role->start();
    if (isBoss(kind)) standApartFromTheOtherBosses(*role);
    (isPumpkin ? m_pumpkins : m_roles).add(role);
    if (standsInBossRow(kind)) m_board->hero().clearComboFor(bossBoxes());
    if (!isPumpkin) {
        bringWeather(kind);
        turnForGameType(*role);
    }
    return role;
}

void NpcMgr::standApartFromTheOtherBosses(Role& boss) {
    // Where the others are drawn along the water.
    std::vector<float> others;
    for (const Role* other : m_roles.live()) {
        if (other != &boss && isBoss(other->getAnimId()))
            others.push_back(other->standingX() + drawnAt(*other).x - other->position().x);
    }
    // Only ever further into the view, the nearest place that is apart from all: next to where
    // it stands, or beside one of the others. Beside the furthest always is.
    const float at = boss.standingX();
    std::vector<float> asides{0};
    for (const float x : others) asides.push_back(std::max(0.0f, x + kBossesApart - at));
    std::ranges::sort(asides);
    const auto isApart = [&](float aside) {
        return std::ranges::all_of(
            others, [&](float x) { return std::abs(at + aside - x) >= kBossesApart; });
    };
    // In sums of floats the furthest can come out a hair short of apart: it is taken then all the
    // same, rather than reading past the end.
    const auto apart = std::ranges::find_if(asides, isApart);
    const float aside = apart != asides.end() ? *apart : asides.back();
    boss.standFigureAside({aside / unitsOf(boss).x, 0});
}

bool NpcMgr::hasOnBoard(NpcKind kind) const {
    return std::ranges::any_of(m_roles.all(),
                               [kind](const Role* role) { return role->getAnimId() == kind; });
}

void NpcMgr::enterAsBoss(Role& boss) {
    const auto isFree = [this](const BossRow& row) {
        return std::ranges::none_of(m_bosses.all(), [&row](const Role* other) {
            return std::abs(other->getInitPos().y - row.y) <= 10;
        });
    };
    // `admits` has seen to it that one is.
    const BossRow row = *std::ranges::find_if(kBossRows, isFree);
    const Point place{getVisibleRect().left() + firstPlusRandomBelow(80, 50), row.y};
    const bool flies = boss.getAnimId() == NpcKind::SkyGulper;
    (flies ? getBoardBgNode() : getBoardBatchNode())->addChild(&boss);
    boss.setInitPos(place);
    boss.setZOrder(row.rank + (flies ? mapZ::kPieces : depthAt(place)));
    m_bosses.add(&boss);
}

std::vector<Rect> NpcMgr::bossBoxes() const {
    std::vector<Rect> boxes;
    for (const Role* boss : m_bosses.all()) {
        // A boss that is still coming in is measured where it will stand.
        const Node& parent = *boss->parent();
        const Point ahead = parent.toWorld(boss->getInitPos()) - parent.toWorld(boss->position());
        boxes.push_back(boss->shownFigure().movedBy(ahead));
    }
    return boxes;
}

std::vector<Rect> NpcMgr::fireproofBoxes() const {
    std::vector<Rect> boxes;
    for (const ShownEnemies::Shown& enemy : m_shown.all()) {
        if (enemy.role->isFireproof()) boxes.push_back(enemy.box);
    }
    return boxes;
}

Point NpcMgr::getNextPumpKinPos() const {
    const float left = getVisibleRect().left();
    const Role* last = m_pumpkins.newest();
    const bool queues = last && mapPosition(*last).x < left;
    return {queues ? mapPosition(*last).x - kPumpkinGap : left - kRunUp, kPumpkinLane};
}

void NpcMgr::bringWeather(NpcKind kind) {
    GunActor& hero = m_board->hero();
    if (kind == NpcKind::RedEye) hero.removeFogBoard();
    const auto omen = std::ranges::find(kOmens, kind, &Omen::kind);
    if (omen == kOmens.end() || !chance(omen->percent)) return;
    if (chance(omen->boatPercent)) hero.addsceneBoat();
    hero.startDropRain();
    if (omen->flashes > 0) hero.lightBoard(omen->flashes);
}

void NpcMgr::turnForGameType(Role& role) {
    const Rect view = getVisibleRect();
    switch (gameTypes::rowOf(getGameType()).arrival) {
        case Arrival::RobbersFromRight:
            role.addStolenGold();
            role.setStolened();
            comeFromRight(role, view);
            break;
        case Arrival::BothSides:
            if (chance(49)) comeFromRight(role, view);
            break;
        case Arrival::FadeInAndOut: role.startFadeInOut({randomXInView(view), randomLane()}); break;
        case Arrival::PumpkinHunters:
            role.setInitPos({randomXInView(view), chance(49) ? 380 : 80});
            role.startForPump();
            break;
        case Arrival::FromLeft: break;
    }
}

NpcMgr::Role* NpcMgr::getStandNpc(NpcKind kind) {
    return createStandRole(kind, *this);
}

void NpcMgr::removeNpc(Role* role) {
    for (RoleList* list : {&m_roles, &m_bosses, &m_pumpkins}) list->remove(role);
    role->clearAll();
}

void NpcMgr::dismiss(Role& role) {
    removeNpc(&role);
    role.removeFromParent();
}

void NpcMgr::clearForRevive() {
    const float sweepFrom = m_board->stealLine() - kReviveSweep;
    for (Role* role : m_roles.all()) {
        if (!role->isLive() && mapPosition(*role).x >= sweepFrom) dismiss(*role);
    }
}

void NpcMgr::endGame() {
    for (Role* role : m_roles.all()) dismiss(*role);
    for (Role* pumpkin : m_pumpkins.all()) dismiss(*pumpkin);
}

int NpcMgr::getCurrNpcNum() const {
    if (const int bosses = m_bosses.size(); bosses > 0) return bosses;
    const int count = m_roles.size();
    return count >= kCrowd || m_roles.hasLive() ? count : 0;
}

Point NpcMgr::drawnAt(const Role& role) {
    const Point shift = role.figureShift(), units = unitsOf(role);
    return role.position() + Point{shift.x * units.x, shift.y * units.y};
}

Point NpcMgr::toMap(Point world) const {
    return getBoardBgNode()->toLocal(world);
}

Point NpcMgr::mapPosition(const Role& role) const {
    return role.isLive() ? role.position() : toMap(role.worldPosition());
}
