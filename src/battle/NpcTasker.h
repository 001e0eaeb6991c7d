// The wave scheduler: it turns a gate's waves into enemies and bonus boxes, and knows the mode and
// the type of the game being played. It does not end a wave: the HUD's stage bar times them, and is
// only asked to hurry when a wave has nothing left to send.
#pragma once

#include "data/GameCoreStatus.h"
#include "data/GateInfo.h"
#include "engine/base/Object.h"

class GameBoard;

class NpcTasker {
public:
    static constexpr int kLastTutorialGate = 4;

    static NpcTasker* getInstance();

    void setGameBoard(GameBoard* board);

    // The menu sets both before it hands a gate to the board.
    void setGameMode(GameMode mode) { m_mode = mode; }
    void setGameType(GameType type) { m_type = type; }
    /// An endless game always defends the treasure.
    GameType getGameType() const { return isEndlessMode() ? GameType::DefendTreasure : m_type; }
    bool isStoryMode() const { return m_mode == GameMode::Story; }
    bool isEndlessMode() const { return m_mode == GameMode::Endless; }

    /// The endless gates won since the game was launched.
    int getEndlessStage() const { return m_endlessStage; }
    void addEndlessStage() { ++m_endlessStage; }
    /// In endless mode, the stage.
    int getGateId() const;
    /// One of the story's first four gates, where nothing can be stolen.
    bool isTutorialGate() const;

    /// Seeds the dice and restarts the gate's waves.
    void setGateInfo(GateInfo* gate);
    void start();
    void update(float seconds);
    /// Starts the wave that the gate record names as current.
    void updateCurrStage();
    int getCurrStage() const { return m_gate->currentWave; }
    /// The enemies still to come.
    int getNpcLeft() const { return m_gate->getLeftNpcNum(); }

private:
    void announceWave(int index);
    void spawn();
    void updateGenInfo();
    void rollBonus(float seconds);

    engine::Weak<GameBoard> m_board;
    GateInfo* m_gate = nullptr;
    NpcGenInfo* m_wave = nullptr;
    float m_baseInterval = 0;
    float m_interval = 0;
    float m_spawnTimer = 0;
    float m_bonusTimer = 0;
    bool m_quickFinishAsked = false;
    GameMode m_mode = GameMode::Story;
    GameType m_type = GameType::DefendTreasure;
    int m_endlessStage = 0;
};

inline NpcTasker& waves() {
    return *NpcTasker::getInstance();
}
