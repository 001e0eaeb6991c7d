// One help god and what its level makes of it. Level 0 is locked.
#pragma once

#include <array>

enum class GodKind { None = -1, Fire, Light, Tree, Frost, Evil };

inline constexpr std::array kGodKinds{GodKind::Fire, GodKind::Light, GodKind::Tree, GodKind::Frost,
                                      GodKind::Evil};

struct HelpSpriteDef {
    static constexpr int kMaxLevel = 20;

    /// Seconds between attacks, now and one level up.
    float getCurrCdTime() const;
    float getNextCdTime() const;
    /// The enemies that the light god strikes at once, now and one level up.
    int getLightCurrNpcNum() const;
    int getLightNextNpcNum() const;
    /// The light god's damage; the seconds that the tree god's wind holds an enemy.
    float power() const;

    GodKind type = GodKind::Fire;
    int level = 0;
};
