// The diver: a thief who leaps to the treasure and, laden, leaps back.
#pragma once

#include "enemies/kinds/BasLeapingRole.h"

class Npc13AnimRole : public BasLeapingRole {
public:
    explicit Npc13AnimRole(BattleField& field) : BasLeapingRole(field, 60) {}

    void initById(NpcKind kind) override {
        BasLeapingRole::initById(kind);
        addWave({});
        startLeaping({"npc13_body", "npc13_show", "npc13_hide"});
    }

    void addStolenGold() override {
        m_stolen = true;
        startLeaping({"npc13_body2", "npc13_show2", "npc13_hide2", 0.7f});
        m_body->setPositionX(14);
    }
};
