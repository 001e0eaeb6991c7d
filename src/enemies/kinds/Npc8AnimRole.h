// The rope thrower. He stops at his steal edge, far from the treasure, and ropes his share from
// there unless he is killed before the rope is back. Only bombs can sink his boat.
#pragma once

#include "enemies/BasMultiAnimRole.h"

class Npc8AnimRole : public BasMultiAnimRole {
public:
    explicit Npc8AnimRole(BattleField& field);

    void initById(NpcKind kind) override;
    void start() override;
    void addStolenGold() override;

private:
    void hurtByBomb(int damage) override;
    engine::Point getBurnFirePositon() const override {
        return m_body->contentSize().at(0.5f, 0.2f);
    }
    void onKilled() override;

    void startSteal();
    void showHaulingPoses();
    void throwRope();
    void onDragRopeFinished();
    void endThrow();

    Part m_lasso;
    /// What stands in for the rider during the throw, and the flying rope.
    std::vector<engine::Weak<engine::Node>> m_throwSprites;
};
