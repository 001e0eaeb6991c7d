// A role's numbers and the arithmetic of damage. A role lives down to 0 hit points and dies below.
#pragma once

#include "engine/base/Geometry.h"

class BasRoleAttr {
public:
    /// Also the maximum.
    void setHp(int hp) { m_hp = m_maxHp = hp; }
    int getHp() const { return m_hp; }
    /// In percent.
    int getHpRate() const { return m_maxHp > 0 ? static_cast<int>(m_hp * 100LL / m_maxHp) : 0; }
    bool lostHalfHp() const { return m_hp < m_maxHp * 0.5; }
    bool isLive() const { return m_hp >= 0; }
    void setDead() { m_hp = -1; }

    /// Takes what the armour lets through; false when that was too much.
    bool getHurt(int damage) {
        if (damage <= m_armor) return true;
        m_hp -= damage - m_armor;
        return isLive();
    }

    void setMp(int mp) { m_mp = mp; }
    int getMp() const { return m_mp; }
    void setAttack(int attack) { m_attack = attack; }
    int getAttack() const { return m_attack; }
    void setArmor(int armor) { m_armor = armor; }
    int getArmor() const { return m_armor; }
    void setRunSpeed(engine::Point speed) { m_runSpeed = speed; }
    engine::Point getRunSpeed() const { return m_runSpeed; }

private:
    int m_hp = 0;
    int m_maxHp = 0;
    int m_mp = 0;
    int m_attack = 0;
    int m_armor = 0;
    engine::Point m_runSpeed;
};
