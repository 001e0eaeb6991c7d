/*
 * Builds the battlefield once and runs battle after battle on it. `setGateInfo` dresses it for a
 * gate, `startGame` turns on touches and ticks, and `update` drives the waves, the enemies and the
 * hero until one of the four endings. Each ending goes through `endBattle`, which empties the
 * board but keeps its lasting nodes, and then calls its listener. The pause flag stops the ticks
 * and the drags. Shots go first to the enemies, while thefts go through the panel's bar, which
 * holds the treasure.
 */
#include "battle/GameBoard.h"

#include "battle/BattleMap.h"
#include "battle/NpcMgr.h"
#include "battle/NpcTasker.h"
#include "battle/hero/GunActor.h"
#include "battle/hud/PanelWidget.h"
#include "core/NodeShake.h"
#include "core/Resources.h"
#include "core/SoundMgr.h"
#include "core/SysHelper.h"
#include "data/GameResultRecord.h"
#include "data/GameTypeTable.h"
#include "data/GateMgr.h"
#include "engine/action/Actions.h"
#include "engine/base/Strings.h"
#include "engine/drawing/RenderTexture.h"
#include "engine/drawing/TileMap.h"
#include "engine/scene/Director.h"
#include "ui/Widgets.h"

using namespace engine;
using namespace uilib;

namespace {

enum BoardZ { kBackdropZ = -2, kMapZ = -1 };

constexpr int kRootPriority = -900;
/// After the panel and the dialogs, before everything of the menu beneath.
constexpr int kDragPriority = PanelWidget::kPriority + 1;
// The crosshair goes twice as far as the finger: a drag of 10 moves it by 20.
constexpr float kDragFactor = 2;
constexpr float kStealLineInset = 150;
constexpr int kReviveTreasure = 100;

constexpr int kBackdropCount = 6;
constexpr int kGatesPerBackdrop = 10;
constexpr int kLastGateWithOwnBackdrop = 50;
constexpr float kRockScale = 0.99f;

// In story mode ten gates in a row share a backdrop: gates 1 to 10 get number 1, gate 11 gets (11
// - 1) / 10 + 1 = 2, and gate 50 gets 5. Later gates and the other modes draw one at random, so
// there the same gate may look different next time.
int backdropNumber(const GateInfo& gate) {
    if (waves().isStoryMode() && gate.id <= kLastGateWithOwnBackdrop) {
        return (gate.id - 1) / kGatesPerBackdrop + 1;
    }
    return 1 + randomBelow(kBackdropCount);
}

void playBattleMusic() {
    SoundMgr::getInstance()->playSoundBg(sounds::kBattleMusic.any());
}

}  // namespace

// The enemies and the waves are told of the board before its parts are made. The map comes before
// the panel, and the interface is laid out once both exist.
GameBoard::GameBoard() {
    enemies().setGameBoard(this);
    waves().setGameBoard(this);
    rootWidget()->touchPriority = kRootPriority;
    initMapElement();
    initPanel();
    layBasUi();
}

void GameBoard::initMapElement() {
    m_map = addMapSizedNode(kMapZ);
    m_roles = m_map->addChild(make<BatchNode>(), mapZ::kRoles);
    m_pieces = m_map->addChild(make<BatchNode>(), mapZ::kPieces);
    // The view's width in map units, centred on the map. With a view 1200 wide and a scale of 1.5
    // it is 800 units, from 516 - 400 = 116 to 916. In a wide window it can reach past the map's
    // own edges.
    m_visibleRect =
        Rect::around(kMapSize.center(), {viewSize().width / basUiScale(), kMapSize.height});
    m_harbor.emplace(*m_roles, m_visibleRect.right());
    m_hero = m_map->addChild(make<GunActor>(*this), mapZ::kHero);
}

Node* GameBoard::addMapSizedNode(int z) {
    Node* node = put(*this, make<Node>(), viewSize().center(), z);
    node->setContentSize(kMapSize);
    node->setAnchorPoint(anchor::kCenter);
    node->setScale(basUiScale());
    return node;
}

void GameBoard::initPanel() {
    m_panel = rootWidget()->addChild(make<PanelWidget>(*this), Place().fill());
    m_dialogParent = rootWidget()->addChild(make<BasWidget>(), Place().fill());
}

// Measured from the visible edge and not from the map's, so it shifts with the window's shape: a
// right edge at 916 puts the line at 766.
float GameBoard::stealLine() const {
    return m_visibleRect.right() - kStealLineInset;
}

// The course of a battle

void GameBoard::setGateInfo(GateInfo* gate) {
    // The gate must be stored first, since `initMapBg` picks the backdrop by it.
    m_gate = gate;
    m_panel->setGateInfo(*gate);
    waves().setGateInfo(gate);
    m_harbor->showFor(waves().getGameType());
    initMapBg();
    playBattleMusic();
}

void GameBoard::initMapBg() {
    removeMapBg();
    const std::string path = concat("vorgle/bg/bgmap", backdropNumber(*m_gate), ".tmx");
    m_backdrop = put(*this, make<TileMap>(path), viewSize().center(), kBackdropZ);
    m_backdrop->setAnchorPoint(anchor::kCenter);
    // It must fill the view also while the board is rocked, and in a window wider than the map.
    const float scale = basUiScale() / kRockScale;
    // At a rock of 0.99 the two factors cancel out, and the backdrop still covers the view. Only
    // the width is stretched further, when more than the map's 1032 units are visible: 1135.2
    // units give a factor of 1.1.
    m_backdrop->setScale(scale * std::max(1.0f, m_visibleRect.size.width / kMapSize.width), scale);
}

// The backdrop may be absent, as before the first gate. Its node goes before the unused pictures
// are released, as it would otherwise still be using its own.
void GameBoard::removeMapBg() {
    discard(m_backdrop);
    releaseUnusedPictures();
}

void GameBoard::startGame() {
    m_inBattle = true;
    m_gamePaused = false;
    m_status = 0;
    listenToTouches(kDragPriority, Swallow::No);
    scheduleUpdate();
    m_panel->startPanelTask();
    waves().start();
    m_hero->startWithDefaultWeapon();
    records().clearRound();
    SysHelper::getInstance()->startGameInGate(m_gate->id);
}

void GameBoard::showLessonByGateNum() {
    m_hero->showLessonByGateNum();
}

// The waves go first and the enemies are moved before they are checked, so the check sees this
// tick's positions.
void GameBoard::update(float seconds) {
    if (m_gamePaused) return;
    waves().update(seconds);
    enemies().updateNpc(seconds);
    enemies().checkNpc();
    m_hero->updateAnim(seconds);
}

void GameBoard::pauseGame() {
    // A second pause stops here, so the stages and the enemies are not paused twice and the host
    // hears of it once.
    if (std::exchange(m_gamePaused, true)) return;
    m_panel->hud().pauseStages();
    enemies().triggerBossNpc(false);
    // Pumpkin hunters travel by actions, which the missing tick does not stop.
    if (gameTypes::rowOf(waves().getGameType()).pauseStopsEnemies) enemies().pauseAllNpc();
    SysHelper::getInstance()->gamePaused();
}

void GameBoard::resumeGame() {
    m_gamePaused = false;
    m_panel->hud().resumeStages();
    enemies().triggerBossNpc(true);
    if (gameTypes::rowOf(waves().getGameType()).pauseStopsEnemies) enemies().resumeAllNpc();
}

void GameBoard::endTalking() {
    resumeGame();
    // Talks in later stages just let the battle go on; the ready notice belongs to the first
    // stage.
    if (waves().getCurrStage() == 0) m_hero->showReadyInfo();
}

void GameBoard::reviveGame() {
    pauseGame();
    m_dialogParent->layout(true);
}

// The bar gets its treasure back before the ticks resume, so the battle does not go on with an
// empty one.
void GameBoard::clearForRevive() {
    enemies().clearForRevive();
    m_panel->hud().addBonusTreasure(kReviveTreasure);
    resumeGame();
    playBattleMusic();
}

// Brings the board back to a state in which another gate can be set. The ticks and touches stop
// before anything is taken down. It does not call a listener; that is left to the endings below.
void GameBoard::endBattle() {
    m_inBattle = false;
    m_gamePaused = false;
    m_status = 0;
    ignoreTouches();
    unscheduleUpdate();
    m_panel->endPanelTask();
    m_dialogParent->delAllChild();
    enemies().endGame();
    m_hero->clearAll();
    removeAssistWeapon();

    m_harbor->clear();
    m_pieces->removeAllChildren();
    // These three are made once in `initMapElement` and used again by the next battle. Whatever
    // else was put on the map during this one goes.
    removeChildrenExcept(*m_map, {m_roles, m_pieces, m_hero});
    removeMapBg();
    resumeBoardPos();
}

// The listeners may set the next gate up, so the id is read before they are called.

void GameBoard::finishGame(CloseCode exit) {
    const int gateId = m_gate->id;
    endBattle();
    m_wonCB(exit);
    SysHelper::getInstance()->completeGameInGate(gateId);
}

void GameBoard::failGame() {
    const int gateId = m_gate->id;
    endBattle();
    m_failCB();
    // The winning streak is cleared only after the listener has run.
    progress().clearSeqWonNum();
    SysHelper::getInstance()->failGameInGate(gateId);
}

void GameBoard::quitGame() {
    endBattle();
    m_quitCB();
    progress().clearSeqWonNum();
}

void GameBoard::restartGame() {
    endBattle();
    m_restartCB();
}

void GameBoard::showPauseDialog() {
    m_hero->showPauseDialog();
}

void GameBoard::showShopDialog() {
    m_hero->openShopDialog();
}

// Weapons

void GameBoard::fireAt(Point point, int damage) {
    // A shot that hits no enemy is passed to the hero, who handles the miss.
    if (!enemies().getShoot(point, damage)) m_hero->fireAtNull(point);
}

// Five shots of full damage each, in a cross. At (500, 200) with a spread of 10 they land there
// and at (490, 200), (510, 200), (500, 210) and (500, 190).
void GameBoard::shotGunAt(Point point, int damage, float spread) {
    for (const Point side : {Point{}, Point{-1, 0}, Point{1, 0}, Point{0, 1}, Point{0, -1}}) {
        fireAt(point + side * spread, damage);
    }
}

void GameBoard::bombAt(const Rect& area, int damage) {
    // The hero's check for bonuses comes before the enemies take the blast.
    m_hero->checkWithBonus(area, damage);
    enemies().getBomb(area, damage);
}

void GameBoard::addAssistWeapon(WeaponId id, int bullets) {
    if (arsenal().getAssistWeapon()) return;
    arsenal().addAssistWeapon(id, bullets);
    m_panel->addAssistWeapon(id);
}

void GameBoard::removeAssistWeapon() {
    arsenal().removeAssistWeapon();
    m_panel->removeAssistWeapon();
}

// The treasure

bool GameBoard::hasLeftTreasure() const {
    return m_panel->hud().hasLeftTreasure();
}

int GameBoard::getLeftTreasure() const {
    return m_panel->hud().getLeftTreasure();
}

void GameBoard::stealTreasure(int amount) {
    m_panel->hud().stealTreasure(amount);
    records().addRoundTreasureStolen(amount);
    // The bar is read after the theft. In types without `emptyBarLoses` an emptied bar does not
    // bring up the loss here.
    if (gameTypes::rowOf(waves().getGameType()).emptyBarLoses && !hasLeftTreasure())
        m_hero->showLostAllTreasureInfo();
}

void GameBoard::stealAllTreasure() {
    m_panel->hud().stealAllTreasure();
    m_hero->showLostAllTreasureInfo();
}

void GameBoard::blowupAllTreansure() {
    m_panel->hud().stealAllTreasure();
    m_harbor->charBoat();
    m_hero->showBlowupAllTreasure();
}

// Jolts

void GameBoard::rockBoard(float strength) {
    jolt(strength, 0.2f, kRockScale, 0.1f);
}

void GameBoard::shakeBoard(float strength) {
    jolt(strength, 0.5f, 1.03f, 0.2f);
}

// The map shakes while the whole board changes its scale and settles back to 1. A jolt that comes
// during another starts from the rest position, so their offsets and scales never add up.
void GameBoard::jolt(float strength, float seconds, float scale, float settleSeconds) {
    resumeBoardPos();
    m_map->run(NodeShake::create(seconds, strength));
    run(sequence(scaleTo(0.1f, scale), scaleTo(settleSeconds, 1)));
}

void GameBoard::resumeBoardPos() {
    m_map->stopAllActions();
    m_map->setPosition(viewSize().center());
    // This stops every action run on the board itself, not only those of a jolt.
    stopAllActions();
    setScale(1);
}

// Touches

void GameBoard::onTouchMoved(const Touch& touch) {
    if (!m_gamePaused) m_hero->moveSightBeadPostion(touch.delta() * kDragFactor);
}

// Unlike a drag, a lifted finger also counts while the battle is paused.
void GameBoard::onTouchEnded(const Touch&) {
    m_hero->speedUpTalking();
}

// Pictures

void GameBoard::visitBoard(RenderTexture& picture) {
    picture.draw(*m_map);
}

void GameBoard::takeScreenShot() {
    RenderTexture picture(static_cast<int>(viewSize().width), static_cast<int>(viewSize().height));
    picture.draw(*this);
    // The number goes up after its use, so the first picture is "1.png". The count starts again
    // with a new board.
    picture.save(
        concat(SysHelper::getInstance()->getWritableDir(), "/", m_nextScreenShot++, ".png"));
}
