/*
 * Keeps the floating boxes in the order they were added and turns hits into payouts. Both
 * checkWithBonus methods go through hitOne, which damages the first box reached and, once that is
 * broken, takes it off the list and hands it to addBonus. A payout lends a gun, adds treasure or
 * refills spare bullets, and then slides a panel down from the HUD.
 */
#include "battle/hero/BonusBoxes.h"

#include "battle/GameBoard.h"
#include "battle/NpcMgr.h"
#include "battle/NpcTasker.h"
#include "battle/dialogs/BattleDialogs.h"
#include "battle/hero/HeldWeapon.h"
#include "battle/hud/PanelWidget.h"
#include "core/Resources.h"
#include "data/GameTypeTable.h"
#include "data/GateMgr.h"
#include "enemies/Chance.h"
#include "engine/action/Actions.h"

using namespace engine;

namespace {

constexpr int kMostBoxes = 3;

}  // namespace

void BonusBoxes::drop(BonusType type, WeaponId gun, bool limited) {
    // Only limited drops respect the count; others may push it past three.
    if (limited && std::ssize(m_boxes) >= kMostBoxes) return;
    if (type != BonusType::Weapon && !gameTypes::rowOf(waves().getGameType()).suppliesInBoxes)
        return;
    // Between 300 and 599 left of the view's right edge, at a height of 100 to 389.
    addFloatBox(type, gun,
                {view().right() - firstPlusRandomBelow(300, 300), firstPlusRandomBelow(100, 290)});
}

void BonusBoxes::addFloatBox(BonusType type, WeaponId gun, Point point) {
    putOnWater(m_boxes.emplace_back(type, gun).getBonusAnim(), point);
}

void BonusBoxes::checkWithBonus(Point bullet) {
    if (hitOne([bullet](BonusBox& box) { return box.getHurt(bullet); })) {
        enemies().addShootEffect(bullet);
    }
}

void BonusBoxes::checkWithBonus(const Rect& blast, int damage) {
    hitOne([&](BonusBox& box) { return box.getHurt(blast, damage); });
}

bool BonusBoxes::hitOne(const std::function<bool(BonusBox&)>& hit) {
    // The test itself deals the damage. The search stops at the first box that reports a hit, so
    // the boxes behind it are left untouched.
    const auto found = std::ranges::find_if(m_boxes, hit);
    if (found == m_boxes.end()) return false;
    if (found->isLive()) return true;

    // Copied out because erase makes the iterator invalid. The copy's weak handles still lead to
    // the same pictures, so breakOpen works on it.
    BonusBox box = *found;
    m_boxes.erase(found);
    box.breakOpen();
    // The lessons hold the board paused.
    if (!isBoardPaused() || waves().isTutorialGate()) addBonus(box);
    return true;
}

void BonusBoxes::addBonus(const BonusBox& box) {
    switch (box.getBonusType()) {
        case BonusType::Weapon: return lendWeapon(box.getGunType(), box.getBonusCapNum());
        case BonusType::Treasure:
            m_board.panel().hud().addBonusTreasure(box.getBonusCapNum());
            return showPayout("bonustreasure_effect");
        default: addBonusBullet(); return showPayout("bonusbullet_effect");
    }
}

void BonusBoxes::lendWeapon(WeaponId id, int bullets) {
    // One loan at a time: with a lent gun already in hand, the box opens without a payout or a
    // panel.
    if (!weapon::isFirearm(id) || arsenal().getAssistWeapon()) return;
    m_board.addAssistWeapon(id, bullets);
    showPayout("bonusweapon_effect");
    const bool hasTheBest =
        arsenal().p1 == weapon::kKrakenKing || arsenal().p2 == weapon::kTidalWhale;
    // The dialog is for a gun that is still locked, and is left out when either slot holds the gun
    // compared above.
    if (!arsenal().isWeaponUnlock(id) && !hasTheBest) m_dialogs.showNewGun(id);
}

void BonusBoxes::addBonusBullet() {
    for (const WeaponId id : {arsenal().p1, arsenal().p2, arsenal().assistWeaponId}) {
        WeaponDef* def =
            id == weapon::kNone ? nullptr : arsenal().getWeaponById(WeaponType::Gun, id);
        // Tops the spare bullets up to one magazine and never lowers them: with a magazine of 50,
        // 20 becomes 50 and 80 stays 80.
        if (def) def->spare = std::max(def->spare, def->magavalue);
    }
    m_board.panel().updateBulletInfo(m_held.getCurrWeaponType());
}

void BonusBoxes::showPayout(const std::string& key) {
    // On the HUD, whose balances would otherwise show through the words.
    GameInfoWidget& hud = m_board.panel().hud();
    Node* panel = put(hud, Sprite::fromFrame("bonuspanel.png"), hud.anchoredSize().at(0.5f, 1),
                      GameInfoWidget::kEffectZ);
    panel->setAnchorPoint(anchor::kBottom);
    panel->setScale(1.2f);
    const auto [width, height] = panel->contentSize();
    put(*panel, themeSprite(key), {width / 2, 32});
    // The panel starts just above the HUD's top edge, slides down, holds for a second and removes
    // itself.
    panel->run(sequence(moveBy(1, {0, -0.9f * height}), delay(1), removeSelf()));
}
