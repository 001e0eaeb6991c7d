// The picture of the firearm in the hero's hand. The node itself follows the crosshair; the picture
// inside it is lowered, raised and recoils, so that aiming never disturbs those moves.
#pragma once

#include <functional>

#include "core/BasAnimSprite.h"
#include "data/ItemDef.h"
#include "data/WeaponId.h"

class GunHand : public engine::Node {
public:
    GunHand();

    /// Shows this weapon, out of sight below the screen.
    void hold(WeaponId id, const WeaponDef& def);
    void aimAt(engine::Point target, const engine::Rect& view);

    // Each of these takes the place of whatever the picture was doing.
    void lower(std::function<void()> then = [] {});
    void raise(
        float seconds, std::function<void()> then = [] {});
    void raiseAtOnce();
    /// Out of the way, below the screen, and back to where it aims; the picture's own moves go on
    /// meanwhile, so that a reload or a change under way still ends.
    void standAside(bool aside);
    /// One cycle of the weapon, which lasts as long as its animation.
    void fire(std::function<void()> then);
    void wait(float seconds, std::function<void()> then);

    /// In the parent's space.
    engine::Point muzzle() const { return pointOfGun(m_flash->position()); }
    engine::Point pointOfGun(engine::Point inPicture) const;

private:
    void rest();
    void showFireEffect();

    BasAnimSprite* m_picture = nullptr;
    BasAnimSprite* m_flash = nullptr;
    engine::SpriteFramePtr m_restFrame;
    float m_flashScale = 1;
    float m_tilt = 0;
    /// Where it aims, whether it stands there or aside.
    engine::Point m_aim;
    bool m_aside = false;
};
