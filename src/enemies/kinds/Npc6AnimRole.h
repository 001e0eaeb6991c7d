// The slow swimmer in armour. Shots ring off it, but bombs always dent it and fire cooks it.
#pragma once

#include "enemies/BasMultiAnimRole.h"

class Npc6AnimRole : public BasMultiAnimRole {
public:
    explicit Npc6AnimRole(BattleField& field);

    void initById(NpcKind kind) override;
    void addStolenGold() override;
    void addBurn(const engine::Rect& area, int rounds, int damage) override;

private:
    void hurtByBomb(int damage) override;
    void changeBody() override;
    bool changeToBodyPiece() override;
    void dieForHp() override;
    void dieForBomb() override;
    void throwBody() override;
    void updateBody();

    bool m_bodyHoled = false;
    bool m_laden = false;
};
