// The layer on which every gate is fought. It owns the map with its ship and backdrop, the hero,
// the control panel and the parent of the battle's dialogs; it starts, pauses and ends a battle,
// ticks it, and turns drags into moves of the crosshair. The main menu makes one and reuses it:
//
//     board->setGateInfo(gate);
//     board->startGame();  // or showLessonByGateNum(), while the player is new
#pragma once

#include <optional>

#include "battle/Harbor.h"
#include "data/GameCoreStatus.h"
#include "data/GateInfo.h"
#include "dialogs/CloseCode.h"
#include "engine/base/CallBackDef.h"
#include "ui/BasUiNode.h"

namespace engine {
class RenderTexture;
}
class GunActor;
class PanelWidget;

class GameBoard : public BasUiNode {
public:
    /// The battle's sheets must have been loaded.
    GameBoard();

    // One of these hears each end of a battle, after the board has been cleared.
    /// Hears how the victory page was left.
    void setWonCB(engine::CallBackDef<CloseCode> listener) { m_wonCB = std::move(listener); }
    void setFailCB(engine::CallBackDef<> listener) { m_failCB = std::move(listener); }
    /// The battle was lost, and the weapon offered after it was bought.
    void setQuitCB(engine::CallBackDef<> listener) { m_quitCB = std::move(listener); }
    void setRestartCB(engine::CallBackDef<> listener) { m_restartCB = std::move(listener); }

    // The course of a battle
    /// `NpcTasker` must have been told the game's mode and type.
    void setGateInfo(GateInfo* gate);
    /// The last gate that was set, also after its battle.
    GateInfo* getGateInfo() const { return m_gate; }
    void startGame();
    /// In place of `startGame` on the first four gates: their gift, and a start under a lesson.
    void showLessonByGateNum();
    void pauseGame();
    void resumeGame();
    bool isGamePaused() const { return m_gamePaused; }
    /// From the start of a battle to its end, paused or not.
    bool isInBattle() const { return m_inBattle; }
    void endTalking();
    /// Holds the battle, and moves in whatever dialog waits on it.
    void reviveGame();
    void clearForRevive();
    void finishGame(CloseCode exit);
    void failGame();
    void quitGame();
    void restartGame();
    void showPauseDialog();
    void showShopDialog();
    void update(float seconds) override;

    /// A word of flags for the owner's use, cleared by every start and end.
    void setUseSuchGameStatus(int bits) { m_status |= bits; }
    void setUnuseSuchGameStatus(int bits) { m_status &= ~bits; }
    int getGameStatus() const { return m_status; }

    // Weapons. Points are in map units.
    void fireAt(engine::Point point, int damage);
    void shotGunAt(engine::Point point, int damage, float spread);
    void bombAt(const engine::Rect& area, int damage);
    /// Does nothing while the hero has one.
    void addAssistWeapon(WeaponId id, int bullets);
    void removeAssistWeapon();

    // The treasure
    bool hasLeftTreasure() const;
    /// The percentage that the bar shows.
    int getLeftTreasure() const;
    void stealTreasure(int amount);
    void stealAllTreasure();
    void blowupAllTreansure();

    // Jolts: a light one for a hit, a heavy one for a blast.
    void rockBoard(float strength);
    void shakeBoard(float strength);
    void resumeBoardPos();

    // What it is made of
    GunActor& hero() const { return *m_hero; }
    PanelWidget& panel() const { return *m_panel; }
    Harbor& harbor() { return *m_harbor; }
    uilib::BasWidget* resultWidgetParent() const { return m_dialogParent; }
    engine::Node& mapNode() const { return *m_map; }
    /// Holds the enemies and whatever else floats, sorted by depth.
    engine::Node& getBatchNode() const { return *m_roles; }
    /// Above the enemies: the pieces that a blow sends flying.
    engine::Node& pieceNode() const { return *m_pieces; }
    /// The part of the map that the window shows.
    const engine::Rect& visibleRect() const { return m_visibleRect; }
    /// The x at which enemies reach the treasure.
    float stealLine() const;

    // Pictures of the battle
    /// Draws the map alone.
    void visitBoard(engine::RenderTexture& picture);
    /// Saves the board as "<number>.png" in the writable folder, counting from 1.
    void takeScreenShot();

private:
    void initMapElement();
    void initPanel();
    engine::Node* addMapSizedNode(int z);
    void initMapBg();
    void removeMapBg();
    void jolt(float strength, float seconds, float scale, float settleSeconds);
    void endBattle();

    bool onTouchBegan(const engine::Touch&) override { return true; }
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

    engine::Node* m_map = nullptr;
    engine::Node* m_roles = nullptr;
    engine::Node* m_pieces = nullptr;
    engine::Weak<engine::Node> m_backdrop;
    std::optional<Harbor> m_harbor;
    GunActor* m_hero = nullptr;
    PanelWidget* m_panel = nullptr;
    uilib::BasWidget* m_dialogParent = nullptr;
    engine::Rect m_visibleRect;

    GateInfo* m_gate = nullptr;
    bool m_inBattle = false;
    bool m_gamePaused = false;
    int m_status = 0;
    int m_nextScreenShot = 1;

    engine::CallBackDef<CloseCode> m_wonCB;
    engine::CallBackDef<> m_failCB;
    engine::CallBackDef<> m_quitCB;
    engine::CallBackDef<> m_restartCB;
};
