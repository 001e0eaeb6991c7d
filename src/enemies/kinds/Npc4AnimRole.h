// The plain swimmer. It is holed below half life, and goes down as a wobbling wreck.
#pragma once

#include "enemies/BasMultiAnimRole.h"

class Npc4AnimRole : public BasMultiAnimRole {
public:
    explicit Npc4AnimRole(BattleField& field);

    void initById(NpcKind kind) override;
    void addStolenGold() override;

private:
    void changeBody() override;
    void dieForHp() override;
    void dieForBomb() override { dieForHp(); }

    bool m_bodyHoled = false;
};
