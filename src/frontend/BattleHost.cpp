/*
 * Runs battles on one GameBoard, made for the first and hidden between them. A prepare call finds
 * the gate's record, sets the mode and readies the board; gateGameStarted() then sets it going,
 * with a lesson in the early story gates. After a win, a failure or a quit the board is hidden and
 * the listeners are told, while a restart plays the same record again at once.
 */
#include "frontend/BattleHost.h"

#include "battle/GameBoard.h"
#include "battle/NpcTasker.h"
#include "data/GameDataMgr.h"
#include "data/GateMgr.h"
#include "engine/base/Random.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

constexpr int kLastLessonGate = 4;
/// When the endless stages have run out, one of this many of the first is drawn.
constexpr int kRepeatedStages = 10;

}  // namespace

bool BattleHost::prepareStory(int gate) {
    GateInfo* record = progress().getGateInfo(gate);
    if (!record) return false;
    waves().setGameMode(GameMode::Story);
    waves().setGameType(record->type);
    createGame(*record);
    return true;
}

bool BattleHost::prepareEndless() {
    const int count = progress().getEndlessNum();
    const int stage = waves().getEndlessStage();
    // With 50 records, stages up to 48 are taken in turn and from 49 on one of the first 10 is
    // drawn; with 6 records the draw is among those 6.
    GateInfo* record = progress().getEndlessInfo(
        stage < count - 1 ? stage : randomBelow(std::min(count, kRepeatedStages)));
    if (!record) return false;
    waves().setGameMode(GameMode::Endless);
    waves().setGameType(GameType::DefendTreasure);
    createGame(*record);
    return true;
}

void BattleHost::gateGameStarted() {
    if (!m_board || !m_board->isVisible()) return;
    const bool withLesson = waves().isStoryMode() && progress().getCurrGateNum() <= kLastLessonGate;
    withLesson ? m_board->showLessonByGateNum() : m_board->startGame();
}

int BattleHost::lastGate() const {
    return m_board ? m_board->getGateInfo()->id : kEndless;
}

void BattleHost::createGame(GateInfo& gate) {
    GameDataMgr::getInstance()->prepareForBattle();
    if (!m_board) createBoard();
    m_board->setVisible(true);
    m_board->setGateInfo(&gate);
    m_listeners.onShown();
}

void BattleHost::createBoard() {
    m_board = addChild(make<GameBoard>());
    // The board is hidden before the listener is told, because the listener may prepare the next
    // battle, which shows it again.
    m_board->setWonCB({this, [this](CloseCode exit) {
                           hideBoard();
                           m_listeners.onWon(exit);
                       }});
    m_board->setFailCB({this, [this] {
                            hideBoard();
                            m_listeners.onFailed();
                        }});
    m_board->setQuitCB({this, [this] {
                            hideBoard();
                            m_listeners.onQuit();
                        }});
    m_board->setRestartCB({this, &BattleHost::onGameRestartCB});
}

/// The battle's sheets go unless the listeners have started the next battle in the same step.
void BattleHost::hideBoard() {
    m_board->setVisible(false);
    // The Ref keeps the board alive until this runs, even if the host has gone by then.
    director().runAfterFreeing([board = Ref<GameBoard>(m_board)] {
        if (!board->isVisible()) GameDataMgr::getInstance()->putAwayBattleSheets();
    });
}

// An endless stage drawn at random is not drawn anew, and no lesson is shown, since this does not
// go through gateGameStarted().
void BattleHost::onGameRestartCB() {
    createGame(*m_board->getGateInfo());
    m_board->startGame();
}
