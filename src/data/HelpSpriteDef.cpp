/*
 * Works out a help god's cooldown, power and number of targets from one table of growth rates,
 * indexed by `GodKind`. Each value is linear in the level or steps with it, and the "next"
 * variants run the same formula on a temporary copy one level up.
 */
#include "data/HelpSpriteDef.h"

namespace {

struct Growth {
    double baseCooldown;
    double cooldownPerLevel;
    double basePower = 0;
    double powerPerLevel = 0;
};

/// By `GodKind`.
constexpr std::array<Growth, kGodKinds.size()> kGrowth{{
    {12.5, 0.3},
    {6.7, 0.2, 10, 2.5},
    {16.7, 0.25, 1},
    {11.7, 0.22},
    {12.7, 0.25},
}};

// Every fifth level adds a target: level 4 gives 2, level 5 gives 3, and level 20 gives 2 + 20 / 5
// = 6.
constexpr int kFirstTargets = 2;
constexpr int kLevelsPerTarget = 5;

const Growth& growthOf(GodKind god) {
    // `at` throws for `None`, whose -1 is no index.
    return kGrowth.at(static_cast<int>(god));
}

}  // namespace

// The light god at level 5 waits 6.7 - 0.2 * 5 = 5.7 seconds.
float HelpSpriteDef::getCurrCdTime() const {
    return growthOf(type).baseCooldown - growthOf(type).cooldownPerLevel * level;
}

float HelpSpriteDef::getNextCdTime() const {
    return HelpSpriteDef{type, level + 1}.getCurrCdTime();
}

int HelpSpriteDef::getLightCurrNpcNum() const {
    return kFirstTargets + level / kLevelsPerTarget;
}

int HelpSpriteDef::getLightNextNpcNum() const {
    return HelpSpriteDef{type, level + 1}.getLightCurrNpcNum();
}

// At level 5 the light god's power is 10 + 2.5 * 5 = 22.5; kinds whose row names no power get 0.
float HelpSpriteDef::power() const {
    return growthOf(type).basePower + growthOf(type).powerPerLevel * level;
}
