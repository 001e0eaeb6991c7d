// The bonus boxes on the water: where they come up, which one a hit reaches, and what they pay.
#pragma once

#include <vector>

#include "battle/hero/BattlePart.h"
#include "battle/hero/BonusBox.h"

class BattleDialogs;
class HeldWeapon;

class BonusBoxes : public BattlePart {
public:
    BonusBoxes(GameBoard& board, BattleDialogs& dialogs, const HeldWeapon& held)
        : BattlePart(board), m_dialogs(dialogs), m_held(held) {}

    /// Somewhere before the ship. A limited drop is skipped while three boxes float.
    void drop(BonusType type, WeaponId gun, bool limited);
    void addFloatBox(BonusType type, WeaponId gun, engine::Point point);

    // A bullet or a blast reaches one box at most: the oldest.
    void checkWithBonus(engine::Point bullet);
    void checkWithBonus(const engine::Rect& blast, int damage);

private:
    void reset() override { m_boxes.clear(); }
    bool hitOne(const std::function<bool(BonusBox&)>& hit);
    void addBonus(const BonusBox& box);
    void lendWeapon(WeaponId id, int bullets);
    void addBonusBullet();
    void showPayout(const std::string& key);

    BattleDialogs& m_dialogs;
    const HeldWeapon& m_held;
    std::vector<BonusBox> m_boxes;
};
