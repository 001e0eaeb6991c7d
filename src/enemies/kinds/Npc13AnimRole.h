// The diver: a thief who leaps to the treasure and, laden, leaps back.
#pragma once

#include "enemies/kinds/BasLeapingRole.h"

class Npc13AnimRole : public BasLeapingRole {
public:
    explicit Npc13AnimRole(BattleField& field) : BasLeapingRole(field, 60) {}

    void initById(NpcKind kind) override {
        BasLeapingRole::initById(kind);
        addWave({});
        startLeaping({"_body", "_show", "_hide"});
    }

    void addStolenGold() override {
        m_stolen = true;
        startLeaping({"_body2", "_show2", "_hide2", 0.7f});
        m_body->setPositionX(14);
    }
};
