// The bosses' two small minions. They carry nothing off: at the steal line they settle in front of
// the treasure and eat it, bite after bite, until they are killed.
#pragma once

#include "enemies/kinds/BasLeapingRole.h"

/// Teaches a kind of swimmer to eat.
template <class Swimmer>
class TreasureEater : public Swimmer {
public:
    void handleSteal() override;

protected:
    template <class Setting>
    TreasureEater(BattleField& field, const Setting& setting) : Swimmer(field, setting) {}

private:
    void onMoveFinished();
    void bite(bool withSound);
    void onEatFinished();
};

class Npc17AnimRole : public TreasureEater<BasLeapingRole> {
public:
    explicit Npc17AnimRole(BattleField& field);

    void initById(NpcKind kind) override;
    void handleSteal() override;
};

class Npc19AnimRole : public TreasureEater<BasMultiAnimRole> {
public:
    explicit Npc19AnimRole(BattleField& field);

    void initById(NpcKind kind) override;

private:
    void dieForHp() override { m_deaths.slump(); }
    void dieForBomb() override { m_deaths.slump(); }
};
