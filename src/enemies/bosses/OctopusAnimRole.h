// The octopus boss. He sails in, drops anchor at his steal edge and sends out waves of clockwork
// swimmers, the larger the further the player has come.
#pragma once

#include "enemies/bosses/BasBossRole.h"

class OctopusAnimRole : public BasBossRole {
public:
    explicit OctopusAnimRole(BattleField& field);

    void initById(NpcKind kind) override;
    void start() override;
    void setStealEdge(float x) { m_stealEdge = x; }
    void setPosition(engine::Point position) override;

private:
    void startSteal();
    void onRealFire() override;
    void onFireFinished();
    void onAnimFinished() override;

    float m_stealEdge = kOutOfReach;
    int m_attacksBeforeRest = 0;
};
