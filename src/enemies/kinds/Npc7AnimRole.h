// The bomber. At the steal line it blows up the whole treasure; killed, it explodes where it is and
// takes its neighbours along, other bombers too.
#pragma once

#include "enemies/BasMultiAnimRole.h"

class Npc7AnimRole : public BasMultiAnimRole {
public:
    explicit Npc7AnimRole(BattleField& field);

    void initById(NpcKind kind) override;
    void start() override;
    void setBlowupPosition(engine::Point position) { m_blowupPosition = position; }
    void handleSteal() override;
    bool getBombHurt(const engine::Rect& blast, int damage) override;

private:
    void onKilled() override;
    void dieForHp() override;
    void blowUpTreasure();
    void onBombFinished();
    BasAnimSprite* showBlast(const std::string& animation, engine::Point at, int z);

    engine::Point m_blowupPosition;
};
