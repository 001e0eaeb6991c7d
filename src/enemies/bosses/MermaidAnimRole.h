// The mermaid boss. She stands in a ring of water and sends out small mermaids until she is killed.
#pragma once

#include "enemies/bosses/BasBossRole.h"

class MermaidAnimRole : public BasBossRole {
public:
    explicit MermaidAnimRole(BattleField& field);

    void start() override;
    void startForStand() override;
    void setFreeze(const engine::Rect& area, float seconds) override {
        freezeFigure(area, seconds);
    }

private:
    void onRealFire() override;
    void onFireReady();
    void dieForBoat() override;
    void onAnimFinished() override;
};
