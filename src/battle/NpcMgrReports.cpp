// The enemy manager: what the roles ask of it, and what they report to it.
#include "battle/BattleMap.h"
#include "battle/GameBoard.h"
#include "battle/NpcMgr.h"
#include "battle/NpcTasker.h"
#include "battle/hero/GunActor.h"
#include "battle/hud/GameInfoWidget.h"
#include "battle/hud/PanelWidget.h"
#include "core/SoundMgr.h"
#include "data/GameResultRecord.h"
#include "data/GateMgr.h"
#include "enemies/Chance.h"
#include "engine/base/Log.h"
#include "engine/drawing/ParticleSystem.h"

using namespace engine;

namespace {

// Measured along x only and inclusive: a pumpkin 700 away still counts, one at 701 does not.
constexpr float kPumpkinSight = 700;
constexpr int kHeadKillFactor = 2;
constexpr int kSplatPercent = 30;
// Rolled only after the splat roll has missed, so the banner comes in 40% of the remaining 70%, or
// 28% of calls, and 42% show neither.
constexpr int kBannerPercent = 40;

}  // namespace

// The enemy book's figures ask these too, perhaps before there has ever been a board.

GameType NpcMgr::getGameType() const {
    return waves().getGameType();
}

const GateInfo* NpcMgr::getCurrGate() const {
    return m_board ? m_board->getGateInfo() : nullptr;
}

// An unknown name is logged and gives null, so the caller has to check the result.
const NpcData* NpcMgr::getNpcDataByName(const std::string& name) const {
    const NpcData* data = findNpcData(m_records, name);
    if (!data) logLine("getNpcDataByName:can not find name=", name);
    return data;
}

Node* NpcMgr::getBoardBgNode() const {
    return m_board ? &m_board->mapNode() : nullptr;
}

Node* NpcMgr::getBoardBatchNode() const {
    return m_board ? &m_board->getBatchNode() : nullptr;
}

// With no board there is no view to ask for, so the whole map stands in for it.
Rect NpcMgr::getVisibleRect() const {
    return m_board ? m_board->visibleRect() : Rect{{}, kMapSize};
}

std::vector<Rect> NpcMgr::getCoveredRects() const {
    // The HUD is made with the gate.
    if (!m_board || !m_board->getGateInfo()) return {};
    std::vector<Rect> covered = m_board->hero().talkBarBoxes();
    // The combo plate is drawn over the enemies, and their taunts with them.
    if (const std::optional<Rect> combo = m_board->hero().comboBox()) covered.push_back(*combo);
    // Only the HUD's boxes pass through inMap, inside hudRects; the hero's boxes are used as they
    // come.
    std::ranges::copy(hudRects(), std::back_inserter(covered));
    return covered;
}

std::vector<Rect> NpcMgr::hudRects() const {
    if (!m_board || !m_board->getGateInfo()) return {};
    return inMap(m_board->panel().hud().partBoxes());
}

// Converts the corners of each box and bounds them again, so the result is upright boxes in map
// coordinates. Order and count are kept: figuresInMap passes in one box and takes the front of the
// result, which holds only while there is a board.
std::vector<Rect> NpcMgr::inMap(const std::vector<Rect>& world) const {
    std::vector<Rect> boxes;
    if (!m_board) return {};
    const Node& map = m_board->mapNode();
    for (const Rect& box : world)
        boxes.push_back(boundsOf(box.corners(), [&map](Point at) { return map.toLocal(at); }));
    return boxes;
}

Point NpcMgr::getBoatPosition() const {
    return m_board ? m_board->harbor().getBoatPosition() : Point{};
}

// The limit starts at the sight range and shrinks to each closer gap. For a hunter at x 500 and
// pumpkins at 900, 300 and 1300, the gaps are 400, 200 and 800: the first is taken, the second
// replaces it, the third is skipped. On equal gaps the later one wins, and with none in range the
// result is empty.
std::optional<Point> NpcMgr::getSuitPumpKinPos(Point hunter) const {
    std::optional<Point> nearest;
    float least = kPumpkinSight;
    for (const Role* pumpkin : m_pumpkins.live()) {
        const float gap = std::abs(pumpkin->position().x - hunter.x);
        if (gap > least) continue;
        least = gap;
        nearest = pumpkin->position();
    }
    return nearest;
}

// The treasure

void NpcMgr::stealTreasure(int amount, bool withSound) {
    // From here down the methods use m_board unchecked, so they need a board in place. Under a
    // pause the whole theft is dropped, sound and boat effect included.
    if (m_board->isGamePaused()) return;
    if (withSound) playThrottled(sounds::kStealGrunt.any());
    // In a tutorial gate the grunt and the boat effect still play; only the treasure is spared.
    if (!waves().isTutorialGate()) m_board->stealTreasure(amount);
    m_board->harbor().showStealBoatEffect(true);
}

// Unlike stealTreasure, this looks at neither the pause nor the tutorial gates.
void NpcMgr::stealAllTreasure() {
    m_board->stealAllTreasure();
    m_board->harbor().showStealBoatEffect(true);
}

void NpcMgr::blowupAllTreasure() {
    m_board->blowupAllTreansure();
}

// Records and rewards

void NpcMgr::addGameRecordKilled(NpcKind kind, int gold) {
    // The kill is credited to the weapon in hand at the moment of the report.
    records().addKill(kind, m_board->hero().getCurrWeapon(), gold);
}

// Counts the head kill with the hero as well as in the records, where the gold goes in doubled: 50
// is recorded as 100.
void NpcMgr::addGameRecordHeadKilled(NpcKind kind, int gold) {
    m_board->hero().addHeadKilled();
    records().addHeadKill(kind, m_board->hero().getCurrWeapon(), kHeadKillFactor * gold);
}

// The kind is ignored: bomb and burn kills are recorded by their gold alone, with no kind or
// weapon.
void NpcMgr::addGameRecordBombKilled(NpcKind, int gold) {
    records().addBombKill(gold);
}

void NpcMgr::addGameRecordBurnKilled(NpcKind, int gold) {
    records().addBurnKill(gold);
}

void NpcMgr::addGameRecordFreeze() {
    records().addIceFrozen();
}

void NpcMgr::addGameRecordRoundGold(int gold) {
    records().addRoundGetGold(gold);
}

// Credits the wallet at once as well as telling the HUD, so the caller must not pay the same
// diamonds in again.
void NpcMgr::addBossDiamond(int count) {
    m_board->panel().hud().addBossDiamod(count);
    wallet().buyCoin(count);
}

void NpcMgr::addEvilDiamod(int count) {
    m_board->panel().hud().addEvilDiamod(count);
    wallet().buyCoin(count);
}

// Effects

void NpcMgr::addShootEffect(Point point) {
    // The particles remove themselves when done, so no pointer to them is kept.
    put(*getBoardBgNode(), make<ParticleSystem>("vorgle/npc/hitnpc.plist"), point, mapZ::kSparks)
        ->setRemoveWhenDone(true);
}

void NpcMgr::addHeadExplode(Point world) {
    m_board->hero().addHeadExplode(toMap(world));
}

void NpcMgr::addBodyExplode(Point world) {
    m_board->hero().addBodyExplode(toMap(world));
}

// The HUD takes the world point as it is, while the hero's effects need it converted to the map
// first. This star comes without the coin sound that the manager's own addGoldStarFromWorldPos
// plays.
void NpcMgr::addScreenBlood(Point world) {
    m_board->panel().hud().addGoldStarFromWorldPos(world);
    if (chance(kSplatPercent)) {
        m_board->hero().addScreenBlood(toMap(world) + Point{0, 40});
    } else if (chance(kBannerPercent)) {
        m_board->hero().addBlowHeadEffect(toMap(world) + Point{0, 60});
    }
}

void NpcMgr::addGoldStarFromWorldPos(Point world) {
    playEffect(sounds::kCoin.any());
    m_board->panel().hud().addGoldStarFromWorldPos(world);
}

void NpcMgr::shakeBoard(int strength) {
    m_board->shakeBoard(strength);
}
