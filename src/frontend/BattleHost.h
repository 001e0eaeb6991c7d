// The menu's side of the battles. It makes the one battle board when it is first needed, hands it
// a story gate or an endless stage, and starts it.
#pragma once

#include "data/GateInfo.h"
#include "dialogs/CloseCode.h"
#include "engine/base/CallBackDef.h"
#include "engine/scene/Node.h"

class GameBoard;

class BattleHost : public engine::Node {
public:
    /// The gate number of an endless record.
    static constexpr int kEndless = 0;

    struct Listeners {
        /// The board has come to the front.
        engine::CallBackDef<> onShown;
        // One of these hears each end of a battle, after the board has been hidden.
        engine::CallBackDef<CloseCode> onWon;
        engine::CallBackDef<> onFailed;
        engine::CallBackDef<> onQuit;
    };

    explicit BattleHost(Listeners listeners) : m_listeners(std::move(listeners)) {}

    // These show the board, ready to start. Without a record to play they are false, and nothing
    // happens.
    bool prepareStory(int gate);
    bool prepareEndless();

    /// Starts what has been prepared; for a player who is still new, with its gift and lesson.
    void gateGameStarted();

    /// The gate that was played last.
    int lastGate() const;
    /// Null before the first battle.
    GameBoard* board() const { return m_board; }

private:
    void createGame(GateInfo& gate);
    void createBoard();
    void hideBoard();
    void onGameRestartCB();

    Listeners m_listeners;
    GameBoard* m_board = nullptr;
};
