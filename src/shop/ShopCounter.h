// The shop's counter: the framed picture, fitted to the page, with the title and the balances along
// its top and the four loadout plates peeping out at its left.
#pragma once

#include <array>

#include "data/GameCoreStatus.h"
#include "engine/drawing/Sprite.h"
#include "engine/text/Label.h"
#include "ui/Widgets.h"

class ShopCounter : public uilib::BasNodeDelegateWidget {
public:
    static constexpr char kPicture[] = "vorgle/shop/bg/shopbg.png";

    explicit ShopCounter(engine::Size pageSize);

    /// Hangs a panel below the balances, at the counter's scale.
    void addPanel(uilib::BasNodeDelegateWidget* panel);

    void showBalances();
    void showLoadout(WeaponType type);

private:
    ShopCounter(engine::Sprite* frame, engine::Size pageSize);

    engine::Label* addBalance(float x, engine::Color color);
    void addLoadout();

    /// The loadout plates' scale within the counter.
    float m_plateScale = 1;
    engine::Label* m_goldLabel = nullptr;
    engine::Label* m_coinLabel = nullptr;
    /// By `WeaponType`.
    std::array<engine::Node*, GameCoreStatus::kLoadoutTypes.size()> m_loadoutSlots{};
};
