#include "battle/hero/HelpItems.h"

#include "battle/GameBoard.h"
#include "battle/dialogs/BattleDialogs.h"
#include "battle/hero/AirRaid.h"
#include "battle/hero/GunActor.h"
#include "battle/hero/Notices.h"
#include "battle/hero/Swimmer.h"
#include "battle/hud/PanelWidget.h"
#include "core/Resources.h"
#include "data/GateMgr.h"
#include "engine/action/Actions.h"

using namespace engine;

namespace {

constexpr float kCooldownSeconds = 30;
constexpr Point kNoticePlace{kMapSize.width / 2, 120};

}  // namespace

HelpItems::HelpItems(GameBoard& board)
    : BattlePart(board),
      m_swimmer(addChild(make<Swimmer>(board))),
      m_airRaid(addChild(make<AirRaid>(board))) {}

void HelpItems::choose(WeaponId id) {
    if (!arsenal().hasHelp(id)) return hero().dialogs().showOutOfStock(id);
    if (!m_waitNotice) {
        startCooldown();
        triggerHelp(id);
    }
    showHelpNoTimeInfo();
}

void HelpItems::triggerHelp(WeaponId id) {
    hero().notices().addHelpWord(id);
    clearHelp();
    switch (id) {
        case weapon::kSergeantShell: m_swimmer->surface(); break;
        case weapon::kSkyGalleon: m_airRaid->callGalleon(); break;
        case weapon::kPelicanPost: m_airRaid->callPelican(); break;
        case weapon::kPuffinAce: m_airRaid->callPuffin(); break;
        case weapon::kFirePhoenix: m_airRaid->callPhoenix(); break;
    }
    arsenal().useOneHelp(id);
    m_board.panel().updateBulletInfo(WeaponType::Help);
}

void HelpItems::clearHelp() {
    m_swimmer->clear();
    m_airRaid->clear();
}

void HelpItems::startCooldown() {
    m_waitNotice = putInAir(themeSprite("helpwait"), kNoticePlace, heroZ::kCrosshair);
    after(kCooldownSeconds, [this] {
        discard(m_waitNotice);
        putInAir(themeSprite("helpcanuse"), kNoticePlace, heroZ::kCrosshair)
            ->run(sequence(delay(2), fadeOut(1), removeSelf()));
    });
}

void HelpItems::showHelpNoTimeInfo() {
    m_waitNotice->stopAllActions();
    m_waitNotice->setOpacity(kOpaque);
    m_waitNotice->run(sequence(delay(2), fadeOut(2)));
}
