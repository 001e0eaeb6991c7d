// The flyer. Just inside the view it dashes to the ship and takes all the treasure. Only its red
// eye can be hurt, a bomb costs it a single hit point, and no wind moves it.
#pragma once

#include "enemies/BasMultiAnimRole.h"

class Npc14AnimRole : public BasMultiAnimRole {
public:
    explicit Npc14AnimRole(BattleField& field);

    void initById(NpcKind kind) override;
    void start() override;
    void setFlyPos(float x) { m_flyPosition = x; }
    void setBoatPos(engine::Point position) { m_boatPosition = position; }
    void setPosition(engine::Point position) override;
    void addStolenGold() override { m_stolen = true; }

    bool getHurt(engine::Point shot, int damage) override;
    bool getBombHurt(const engine::Rect& blast, int damage) override;
    void setFreeze(const engine::Rect& area, float seconds) override;
    void setTreeWind(engine::Point, float) override {}

private:
    void onKilled() override;
    void dash();
    void onFlyFinished();

    engine::Ref<engine::Sprite> m_eye;
    Part m_shadow;
    float m_flyPosition = kOutOfReach;
    engine::Point m_boatPosition;
    bool m_dashing = false;
};
