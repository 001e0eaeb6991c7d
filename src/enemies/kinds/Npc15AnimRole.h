// The octopus's clockwork minion. Ice only seizes it up: it counts as no freeze, and its works stay
// stopped afterwards.
#pragma once

#include "enemies/BasMultiAnimRole.h"

class Npc15AnimRole : public BasMultiAnimRole {
public:
    explicit Npc15AnimRole(BattleField& field);

    void initById(NpcKind kind) override;
    void addStolenGold() override { swapPart(m_body, look("_body2")); }
    void setFreeze(const engine::Rect& area, float seconds) override;

private:
    void changeBody() override;
    void dieForHp() override;

    bool m_bodyHoled = false;
};
