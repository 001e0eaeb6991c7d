// The second chance after the treasure is lost: for diamonds, which also buy a few bombs, or for a
// video. It closes with `Revived`, or with `Quit` when the player or its countdown gives up.
#pragma once

#include "data/WeaponId.h"
#include "dialogs/GoldHasWidget.h"

class ReviveWidget : public GoldHasWidget {
public:
    static constexpr int kPrice = 20;
    static constexpr int kBombCount = 5;

    /// The bombs are those of the loadout, unless that has none or the rarest.
    ReviveWidget(uilib::BasWidget* parent, WeaponId loadoutBomb);

private:
    void addTitle();
    /// The headline leaves room for the stamp.
    void addReward(const engine::Sprite& stamp);
    /// The cheering stamp goes across the board from her.
    void addMermaid(engine::Sprite* cheer);

    void startCountdown();
    void updateTime();
    void onGoClicked();
    void onVideoReviveClicked();
    void onVideoReviveCB(int result);
    void onQuitClicked() { closeBehindDoor(CloseCode::Quit); }
    void noCoinFinished() override;
    void onClosing() override;

    WeaponId m_bombType;
    int m_timeLeft = 10;
    engine::Label* m_timeLabel = nullptr;
};
