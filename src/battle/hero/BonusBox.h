// A box afloat, with a gun, bullets or treasure in it. Bullets open it in a fixed number of hits,
// whatever their damage; a blast takes its full damage off.
#pragma once

#include "core/BasAnimSprite.h"
#include "data/NpcGenInfo.h"
#include "enemies/LifeBar.h"

class BonusBox {
public:
    /// Settles what a random box holds, and which gun a weapon box without one.
    BonusBox(BonusType type, WeaponId gun);

    /// For the caller to place.
    BasAnimSprite* getBonusAnim() const { return m_animation; }
    BonusType getBonusType() const { return m_type; }
    WeaponId getGunType() const { return m_gun; }
    /// The gun's bullets, or the treasure.
    int getBonusCapNum() const { return m_capacity; }
    bool isLive() const { return m_hp > 0; }
    void setHp(int hp) { m_hp = hp; }

    /// Whether it was hit.
    bool getHurt(engine::Point bullet);
    bool getHurt(const engine::Rect& blast, int damage);
    /// Leaves its splinters in its place.
    void breakOpen();

private:
    bool holdsWeapon() const { return m_type == BonusType::Weapon; }
    void packWeapon();
    void takeDamage(int damage);

    BonusType m_type;
    WeaponId m_gun;
    int m_capacity = 0;
    int m_maxHp = 1;
    int m_hp = 1;
    engine::Weak<BasAnimSprite> m_animation;
    engine::Weak<LifeBar> m_lifeBar;
};
