// The panel on the shop's counter: a tab and a list for each kind of weapon, one of them shown.
#pragma once

#include <vector>

#include "data/GameCoreStatus.h"
#include "ui/Widgets.h"
#include "ui/scroll/ScrollWidget.h"

class ShopTabs : public uilib::BasNodeDelegateWidget {
public:
    static constexpr char kPicture[] = "vorgle/shop/bg/shoppanel.png";

    /// The lists are empty, and the guns' is shown.
    ShopTabs();

    uilib::VerScrollWidget* list(WeaponType type) { return tab(type).list; }
    void triggerCurrType(WeaponType type);
    /// Scrolls the list that is shown: 0 is its top, 1 its bottom.
    void adjustCurrScrollRate(float rate);

    /// The mark that says a tab holds something new.
    void addHeadInfoBlink(WeaponType type);
    void clearHeadInfoBlink(WeaponType type);

private:
    struct Tab {
        WeaponType type;
        uilib::VerScrollWidget* list = nullptr;
        uilib::TouchNode* selectedMark = nullptr;
        engine::Node* title = nullptr;
        engine::Weak<engine::Node> blink;
    };

    Tab& tab(WeaponType type);
    void addTab(WeaponType type);

    /// From left to right.
    std::vector<Tab> m_tabs;
    WeaponType m_currType = WeaponType::Gun;
};
