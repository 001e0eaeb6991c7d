// One wave of a gate: the enemies it sends, its talk and its bonus boxes. `resume` restarts it, and
// `getNextNpc` then draws its enemies one at a time.
#pragma once

#include <vector>

#include "data/NpcKind.h"
#include "data/WeaponId.h"

/// What a bonus box holds. A random one turns into treasure or bullets.
enum class BonusType { Weapon, Random, Treasure, Bullets };

class NpcGenInfo {
public:
    struct GenDef {
        NpcKind kind = NpcKind::None;
        int count = 0;
    };

    void resume();
    /// For endless play: each entry's kind shifts by up to three, and its count scales.
    void resumeWithRate(float rate);
    /// `None` when the wave has sent all it has.
    NpcKind getNextNpc();

    std::vector<GenDef> pool;
    /// Kinds that take the place of the first draws.
    std::vector<NpcKind> spec;
    /// String ids that the bosun says at the start, in place of the banner.
    std::vector<int> tips;
    /// The gun or pistol whose box floats in at the start.
    WeaponId bon1 = weapon::kNone;
    /// Every `bontime` seconds, with `bonrate` chances in 100, a box of one of these types drops.
    int bontime = 0;
    int bonrate = 0;
    std::vector<BonusType> bontype;

    /// Since the last restart.
    int total = 0;
    int left = 0;

private:
    void restartWith(std::vector<GenDef> workingPool);

    std::vector<GenDef> m_workingPool;
};
