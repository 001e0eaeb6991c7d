#include "battle/hero/HelpItems.h"

#include "battle/GameBoard.h"
#include "battle/dialogs/BattleDialogs.h"
#include "battle/hero/AirRaid.h"
#include "battle/hero/Notices.h"
#include "battle/hero/Swimmer.h"
#include "battle/hero/WaveBanners.h"
#include "battle/hud/PanelWidget.h"
#include "core/Resources.h"
#include "data/GateMgr.h"
#include "data/WeaponTable.h"
#include "engine/action/Actions.h"

using namespace engine;

namespace {

constexpr float kCooldownSeconds = 30;
constexpr Point kNoticePlace{kMapSize.width / 2, 120};
/// Low in the view, where the gun sways: under it. Their pictures draw the words high above that
/// place, out of the gun's reach, so the gun shows whole and never needs to give way to them.
constexpr int kNoticeZ = heroZ::kAir;

}  // namespace

HelpItems::HelpItems(GameBoard& board, Notices& notices, Weather& weather, Blasts& blasts,
                     Fires& fires, Charges& charges, BattleDialogs& dialogs)
    : BattlePart(board),
      m_notices(notices),
      m_dialogs(dialogs),
      m_swimmer(addChild(make<Swimmer>(board, charges))),
      m_airRaid(addChild(make<AirRaid>(board, weather, blasts, fires))) {}

void HelpItems::choose(WeaponId id) {
    if (!arsenal().hasHelp(id)) return m_dialogs.showOutOfStock(id);
    if (!m_waitNotice) {
        startCooldown();
        triggerHelp(id);
    }
    showHelpNoTimeInfo();
}

void HelpItems::triggerHelp(WeaponId id) {
    const std::optional<HelpCall>& call = weapon::rowOf(id).help;
    if (call) m_notices.addHelpWord(*call);
    clearHelp();
    if (call) {
        switch (call->helper) {
            case Helper::Swimmer: m_swimmer->surface(); break;
            case Helper::Galleon: m_airRaid->callGalleon(); break;
            case Helper::Pelican: m_airRaid->callPelican(); break;
            case Helper::Puffin: m_airRaid->callPuffin(); break;
            case Helper::Phoenix: m_airRaid->callPhoenix(); break;
        }
    }
    arsenal().useOneHelp(id);
    m_board.panel().updateBulletInfo(WeaponType::Help);
}

void HelpItems::clearHelp() {
    m_swimmer->clear();
    m_airRaid->clear();
}

void HelpItems::startCooldown() {
    m_waitNotice = putInAir(themeSprite("helpwait"), kNoticePlace, kNoticeZ);
    takeTheMiddle(*m_waitNotice, MiddleWords::Helpers);
    after(kCooldownSeconds, [this] {
        discard(m_waitNotice);
        Node* ready = putInAir(themeSprite("helpcanuse"), kNoticePlace, kNoticeZ);
        takeTheMiddle(*ready, MiddleWords::Helpers);
        ready->run(sequence(delay(2), fadeOut(1), removeSelf()));
    });
}

void HelpItems::showHelpNoTimeInfo() {
    m_waitNotice->stopAllActions();
    m_waitNotice->setVisible(true);
    takeTheMiddle(*m_waitNotice, MiddleWords::Helpers);
    m_waitNotice->setOpacity(kOpaque);
    m_waitNotice->run(sequence(delay(2), fadeOut(2)));
}
