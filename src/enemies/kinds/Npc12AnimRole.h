// The shield rider. Nothing sinks his boat, but his head is his weak spot.
#pragma once

#include "enemies/BasMultiAnimRole.h"

class Npc12AnimRole : public BasMultiAnimRole {
public:
    explicit Npc12AnimRole(BattleField& field);

    void initById(NpcKind kind) override;
    void addStolenGold() override;

private:
    void hurtByBomb(int damage) override { hurtRiderByBomb(damage); }
    bool changeToBodyPiece() override;

    Part m_shield;
    Part m_arm;
};
