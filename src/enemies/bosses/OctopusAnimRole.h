// The octopus boss. He sails in, drops anchor at his steal edge and sends out waves of clockwork
// swimmers, the larger the further the player has come.
#pragma once

#include "enemies/bosses/BasBossRole.h"

class OctopusAnimRole : public BasBossRole {
public:
    explicit OctopusAnimRole(BattleField& field);

    void initById(NpcKind kind) override;
    void start() override;

private:
    void startSteal();
    void onRealFire() override;
    void onFireFinished();
    void onAnimFinished() override;

    int m_attacksBeforeRest = 0;
};
