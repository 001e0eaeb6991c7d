/*
 * Each interruption is a pair of methods: one halts the battle and opens a dialog, the other runs
 * as that dialog's close listener, gives the battle back and applies what was bought or chosen.
 * The dialogs change the arsenal on their own, so the close handlers read the outcome from stock,
 * slots and unlocks and bring the panel and the hero's hands into line with it. The showcase
 * stands apart, with its own pause and a conditional resume.
 */
#include "battle/dialogs/BattleDialogs.h"

#include "battle/NpcTasker.h"
#include "battle/dialogs/OpenDialog.h"
#include "battle/dialogs/PauseWidget.h"
#include "battle/hero/GunActor.h"
#include "data/GateMgr.h"
#include "shop/BuyBulletWidget.h"
#include "shop/GunShowWidget.h"
#include "shop/SellWidget.h"
#include "shop/ShopPage.h"

using namespace engine;

namespace {

/// The showcase may open over a lesson.
constexpr int kShowcasePriority = PanelWidget::kDialogPriority - 100;

}  // namespace

bool BattleDialogs::isFree() const {
    return m_board.isInBattle() && !isBoardPaused() && !hero().isTalkPendingOrTalking();
}

// Needs a resumeBattle() in the close handler of whatever opens next; without it the panel stays
// hidden and the board paused.
void BattleDialogs::suspendBattle() {
    hero().clearFireFlags();
    m_board.pauseGame();
    m_board.panel().setVisible(false);
}

void BattleDialogs::resumeBattle() {
    m_board.panel().setVisible(true);
    m_board.resumeGame();
}

void BattleDialogs::showPauseDialog() {
    if (!isFree()) return;
    suspendBattle();
    openDialog<PauseWidget>(m_board, this, &BattleDialogs::closePauseWidgetWithType);
}

// The battle is resumed first, so failGame() and restartGame() act on a running board with its
// panel shown. `Continue` needs no more than that.
void BattleDialogs::closePauseWidgetWithType(CloseCode code) {
    hero().setTalkEnabled(code != CloseCode::Restart);
    resumeBattle();
    if (code == CloseCode::Quit) m_board.failGame();
    if (code == CloseCode::Restart) m_board.restartGame();
}

void BattleDialogs::openShopDialog() {
    if (!isFree()) return;
    suspendBattle();
    auto* shop = make<ShopPage>(m_board.resultWidgetParent());
    shop->setInGame({this, &BattleDialogs::onShopClosed});
    shop->show(PanelWidget::kDialogPriority);
}

void BattleDialogs::onShopClosed() {
    PanelWidget& panel = m_board.panel();
    panel.triggerWeapon();
    panel.changeBulletInfo(WeaponType::Bomb);
    panel.changeBulletInfo(WeaponType::Help);
    resumeBattle();

    // The shop may have put another weapon in the slot of the type in hand. If so the hero takes
    // up the new one; if not, only its count is redrawn.
    const WeaponType type = hero().getCurrWeaponType();
    if (arsenal().slot(type) == hero().getCurrWeapon()) {
        panel.changeBulletInfo(type);
    } else {
        hero().chooseFirearm(type, arsenal().slot(type));
    }
}

void BattleDialogs::showOutOfStock(WeaponId id) {
    if (!isFree()) return;
    suspendBattle();
    openDialog<BuyBulletWidget>(m_board, this, &BattleDialogs::onBuyBulletClosed, id);
}

void BattleDialogs::onBuyBulletClosed(WeaponId id) {
    const WeaponType type = GameCoreStatus::getWeaponPosType(id);
    const bool refilled = arsenal().getStock(id) > 0;
    m_board.panel().updateBulletInfo(type);
    resumeBattle();

    if (weapon::isFirearm(id)) {
        const WeaponType other = type == WeaponType::Gun ? WeaponType::Pistol : WeaponType::Gun;
        // A gun left without stock gives way to the pistol's slot, and a pistol to the gun's.
        const WeaponType next = refilled ? type : other;
        hero().chooseFirearm(next, arsenal().slot(next));
    } else if (type == WeaponType::Help && refilled) {
        hero().changeCurrWeapon(type, id);
    }
}

void BattleDialogs::showAssistOffer(WeaponId id) {
    suspendBattle();
    openDialog<SellWidget>(m_board, this, &BattleDialogs::onSellWidgetClosed, id,
                           waves().getGateId());
}

void BattleDialogs::onSellWidgetClosed(WeaponId id) {
    resumeBattle();
    if (!arsenal().isWeaponUnlock(id)) return hero().endAssistWeapon();

    const WeaponType type = GameCoreStatus::getWeaponPosType(id);
    // The weapon must exist under its type, as the pointer is used unchecked.
    WeaponDef& bought = *arsenal().getWeaponById(type, id);
    // It starts unloaded with one load in reserve: a `magavalue` of 30 gives magazine 0, spare 30.
    bought.magazine = 0;
    bought.spare = bought.magavalue;
    arsenal().slot(type) = id;
    m_board.removeAssistWeapon();
    m_board.panel().triggerWeapon();
    hero().chooseFirearm(type, id);
}

void BattleDialogs::showNewGun(WeaponId id) {
    // Whatever else holds the board paused also resumes it.
    const bool resumes = !isBoardPaused();
    hero().clearFireFlags();
    m_board.pauseGame();
    const auto onClosed = [this, resumes] {
        if (resumes) m_board.resumeGame();
    };
    auto* showcase = make<GunShowWidget>(m_board.resultWidgetParent(), id);
    showcase->setCloseListener({this, onClosed});
    showcase->show(kShowcasePriority);
}
