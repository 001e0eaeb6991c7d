// What the main menu shows: the opening play, and after it the start button and the sail with the
// other buttons. It only reports the player's choice; `EntryLayer` acts on it.
#pragma once

#include "frontend/menu/MenuShow.h"
#include "ui/Widgets.h"

enum class MenuChoice {
    Story,
    Endless,
    DailyGift,
    EnemyBook,
    Achievements,
    Settings,
    Shop,
    Help,
    Quit
};

class MenuPanel : public uilib::BasWidget {
public:
    struct Listeners {
        engine::CallBackDef<MenuChoice> onChosen;
        /// The play is over and the buttons are coming in.
        engine::CallBackDef<> onFinale;
    };

    MenuPanel(uilib::BasWidget* parent, Listeners listeners);

    void dismissLoadingLabel();
    /// Reminds a player who comes back to the menu of the daily gift.
    void pulseGiftButton();
    /// The gift and start buttons and the game's name stand aside while a board is up over the
    /// menu.
    void giveWay(bool boardUp);

private:
    uilib::BasSpriteButton* makeButton(const std::string& key, MenuChoice choice);
    void addSail();
    void addEditionLinks();
    void dropSail();
    void dropStartButton();

    Listeners m_listeners;
    engine::Ref<MenuShow> m_show;
    uilib::BasSpriteButton* m_giftButton = nullptr;
    uilib::BasSpriteButton* m_startButton = nullptr;
    uilib::BasWidget* m_sail = nullptr;
    engine::Weak<uilib::BasWidget> m_loadingLabel;
    bool m_startDropped = false;
    bool m_boardUp = false;
};
