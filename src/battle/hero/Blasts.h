// The explosions that rockets, bombs and help items share: how they look, and when they hurt.
#pragma once

#include <optional>
#include <string>

#include "battle/hero/BattlePart.h"
#include "core/SoundMgr.h"

class Blasts : public BattlePart {
public:
    static constexpr float kShake = 5;
    static constexpr float kHeavyShake = 10;
    /// From the flash to the damage, while the picture swells.
    static constexpr float kSwellSeconds = 0.3f;

    using BattlePart::BattlePart;

    void addSplash(engine::Point point, float scale);
    /// A splash with a column of water over it.
    void addWaterBlowUp(engine::Point point, float scale);
    /// A splash with a ball of fire over it, and a shake.
    engine::Node* addFireball(engine::Point point, float splashScale, const std::string& animation,
                              float scale);
    /// The afterglow of a blast that has hit the whole sea.
    void addGlare(float x, float scale, float seconds);

    /// Hits a square once the blast has swelled.
    void hitSoon(engine::Point center, float side, int damage, std::optional<SoundId> sound = {});
    /// One of the blasts that follow a great one: somewhere at sea, with a harmless twin near the
    /// left edge.
    void addAfterBlast(int damage, int twinReach, float twinScale);
};
