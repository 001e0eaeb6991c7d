// The main menu, which owns every screen after the title and leads from one to the next. From the
// back: the sea, the menu panel, the level map, full pages such as the shop and the enemy book, the
// battle, and on top the popup layer with the menu's dialogs and every door.
#pragma once

#include "frontend/BattleHost.h"
#include "frontend/map/LevelMap.h"
#include "frontend/menu/MenuPanel.h"
#include "ui/BasUiNode.h"

class EntryLayer : public BasUiNode {
public:
    EntryLayer();

    /// Null before the first battle.
    GameBoard* board() const { return m_battle->board(); }
    /// Saves a picture of the battle's map, or of the whole screen, for sharing; returns its path.
    std::string getShareImg(bool fromBoard);

    void update(float seconds) override;
    void onBackKey() override;

private:
    void addScreens();
    void addPopupLayer();
    void loadGameData();
    void checkDailyReward();
    /// Once a run, out of battle: whoever starts the game from a desktop never sees its log.
    void tellIfProgressNotKept();
    /// Whether the menu panel is what the player sees, with nothing over it.
    bool isMenuInFront() const;

    void onShowFinale();
    void onChosen(MenuChoice choice);
    void onStoryModeClicked();
    void onEndlessModeClicked();
    void onAchieveClicked();
    void onQuitClicked();

    void showMap();
    void backMenuClicked();
    void onGoldClicked();
    void openShop(uilib::BasWidget* parent);
    /// Without a door, over the map or the menu, whichever shows.
    void openShopDirectly();
    void onShopGoClicked();
    void onIntroDirectly();

    void addBattleHost();
    void onBattleShown();
    void returnFromBattle();
    void onGameWonCB(CloseCode exit);
    void onGameFailCB();
    void playOnFrom(int gate);
    void unlockGateAfter(int gate, bool sail);

    engine::Weak<engine::Node> m_sea;
    MenuPanel* m_panel = nullptr;
    LevelMap* m_map = nullptr;
    uilib::BasWidget* m_pages = nullptr;
    BattleHost* m_battle = nullptr;
    uilib::BasWidget* m_popups = nullptr;
    bool m_toldProgressNotKept = false;
};
