// What the three bosses share: they stay near the left edge and attack in cycles, each attack
// releasing a wave of minions around them. Fire does nothing to them, and bombs ever less.
#pragma once

#include "enemies/BasMultiAnimRole.h"

class BasBossRole : public BasMultiAnimRole {
protected:
    struct Minions {
        NpcKind kind;
        float interval;
        /// They appear so far above the boss, and up to `liftSpread` further.
        int lift;
        int liftSpread;
    };

    /// At this life and below, bombs no longer do their full damage.
    static constexpr int kBombProofHp = 750;

    BasBossRole(BattleField& field, RoleTraits traits, const Minions& minions);

    /// Attacks after so long, or at a later check when it is not triggered then.
    void attackAfter(float seconds);
    /// The attack. The kind calls `attackAfter` again when it is over.
    virtual void onRealFire() = 0;
    /// Replaces what is left of a running wave.
    void releaseMinions(int count);
    /// Plays so many loops of another animation in the part's place, then goes on if still alive.
    void perform(Part& part, const std::string& animation, engine::Point shift, int loops,
                 std::function<void()> next);
    /// For a boss whose whole figure is its head: ice takes it even in the wind.
    void freezeFigure(const engine::Rect& area, float seconds);

    void hurtByBomb(int damage) override;
    void dieForHp() override { dieForBoat(); }
    void dieForBomb() override { dieForBoat(); }

private:
    void addMinion();

    Minions m_minions;
    int m_minionsToSpawn = 0;
};
