// The riveted shark: shots strike sparks from it and lose some of their force.
#pragma once

#include "enemies/BasMultiAnimRole.h"

class Npc10AnimRole : public BasMultiAnimRole {
public:
    explicit Npc10AnimRole(BattleField& field);

    void initById(NpcKind kind) override;
    void addStolenGold() override { m_stolen = true; }

private:
    void dieForHp() override;
    void dieForBomb() override { dieForHp(); }
};
