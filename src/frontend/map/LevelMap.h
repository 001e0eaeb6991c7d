// The level map: seven pages of gates, of which one is in front, and the ways that lead from it to
// a battle, the shop, the statistics and back to the menu.
#pragma once

#include <vector>

#include "ui/BasWidget.h"

class GateWidget;

class LevelMap : public uilib::BasWidget {
public:
    static constexpr int kThewPerGate = 5;

    /// All but the last are called behind a shut door.
    struct Listeners {
        engine::CallBackDef<> onMenu;
        /// Hears the widget to open the shop on.
        engine::CallBackDef<uilib::BasWidget*> onShop;
        engine::CallBackDef<int> onGate;
        engine::CallBackDef<> onGateDoorOpened;
    };

    /// Hidden and empty until it is first opened.
    LevelMap(uilib::BasWidget* parent, Listeners listeners);

    void open();
    void update(float seconds) override;
    void openShopDirectly() { m_listeners.onShop(m_popups); }

    void onBattleStarting();
    /// Brings that gate's page to the front.
    void onBattleEnded(int gate);
    /// Moves the boat on from a gate that has been won for the first time.
    void advanceFrom(int gate, bool sail);

    // For the pages

    /// False for a page that is not in front, and while anything else is under way.
    bool listensTo(const GateWidget& page) const;
    /// +1 or -1; there is nothing beyond the first and the last page.
    void turnPage(int step);
    bool isLastPage(int page) const;
    void goToMenu();
    void goToShop();
    /// Takes the stamina; without enough of it nothing happens.
    void goToGate(int gate);
    void showStatistics();

private:
    void initGate();
    /// Null for a gate without a page, and until the pages are built.
    GateWidget* pageOf(int gate) const;
    void passGateDoor(int gate);

    Listeners m_listeners;
    std::vector<GateWidget*> m_pages;
    GateWidget* m_front = nullptr;
    uilib::BasWidget* m_popups = nullptr;
    bool m_heartInFlight = false;
    bool m_boardUp = false;
};
