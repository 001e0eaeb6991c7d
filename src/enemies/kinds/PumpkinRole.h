// No enemy but the player's cargo: a pumpkin in a boat that sails to the steal line and is
// delivered there, unless an enemy's touch smashes it first. No weapon harms it.
#pragma once

#include "enemies/BasMultiAnimRole.h"

class PumpkinRole : public BasMultiAnimRole {
public:
    explicit PumpkinRole(BattleField& field)
        : BasMultiAnimRole(field, {.fire = RoleTraits::Fire::Immune}) {}

    void initById(NpcKind kind) override;
    /// The delivery.
    void handleKillType() override;
    /// The smash.
    bool getHurt(engine::Point, int) override;
    bool getBombHurt(const engine::Rect&, int) override { return false; }
    void setFreeze(const engine::Rect&, float) override {}
};
