// The flying boss. It hovers, spits out waves of leaping treasure eaters, and after its last one
// flies off unpaid. Once it is worn down, bombs do nothing to it.
#pragma once

#include "enemies/bosses/BasBossRole.h"

class BossAnimRole : public BasBossRole {
public:
    explicit BossAnimRole(BattleField& field);

    void initById(NpcKind kind) override;
    void start() override;
    void startForStand() override;
    void setFreeze(const engine::Rect& area, float seconds) override {
        freezeFigure(area, seconds);
    }

private:
    int gateNumber() const;
    /// It flies over the water's depths, at the one it is given.
    int depthAt(engine::Point) const override { return zOrder(); }
    void onRealFire() override;
    void onFire3Finished();
    void hurtByBomb(int damage) override;
    void dieForBoat() override;

    int m_firesLeft = 0;
};
