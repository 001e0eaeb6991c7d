// The two kinds that hang on a rope under a bird, which stands in for their head. When one comes
// down, the bird makes off and a fog rolls over the water; the role stays until that has cleared.
#pragma once

#include "enemies/BasMultiAnimRole.h"

enum class SoundId;

class BasBirdCarriedRole : public BasMultiAnimRole {
protected:
    struct Fall {
        float height;
        SoundId splash;
        bool splashThrottled;
        float fogSeconds;
    };

    BasBirdCarriedRole(BattleField& field, int birdPercent, RoleTraits::Fire fire,
                       const Fall& fall);

    void hang(const std::string& body, engine::Point birdAt, engine::Point bodyAt, int ropeZ);
    /// The bird leaves to the right for 1, to the left for -1.
    void drop(int birdDirection);

private:
    void onRotFinished() override;
    void onDieFinished() override;
    engine::Sprite* addFog(const std::string& path, float y);

    Fall m_fall;
};

/// A thief like any other, only airborne.
class Npc5AnimRole : public BasBirdCarriedRole {
public:
    explicit Npc5AnimRole(BattleField& field);

    void initById(NpcKind kind) override;
    void addStolenGold() override;

private:
    void dieForHp() override { drop(heading()); }
    void dieForBomb() override;
};

/// Steals nothing: its bird lets go of it at the drop edge, for the sake of the fog.
class Npc9AnimRole : public BasBirdCarriedRole {
public:
    explicit Npc9AnimRole(BattleField& field);

    void initById(NpcKind kind) override;
    void start() override;
    void handleSteal() override;

private:
    void dieForHp() override { drop(1); }
    void dieForBomb() override;
};
