// The big swimmer who brings the rain, and dies without a sound.
#pragma once

#include "enemies/BasMultiAnimRole.h"

class Npc11AnimRole : public BasMultiAnimRole {
public:
    explicit Npc11AnimRole(BattleField& field);

    void initById(NpcKind kind) override;
    void addStolenGold() override;

private:
    bool changeToBodyPiece() override;
    void dieForHp() override;
    void dieForBomb() override;
};
