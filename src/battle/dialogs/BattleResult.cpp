/*
 * A repeating check turns the state of treasure and enemies into a verdict, and the verdict starts
 * one of two chains of callbacks. A win stops the check, counts the hoard into gold and opens the
 * victory page. A defeat plays its show, then may offer a revival, then a weapon, and leaves the
 * battle unless the player was revived. The game type's row is looked up afresh at each step that
 * depends on it.
 */
#include "battle/dialogs/BattleResult.h"

#include "battle/NpcMgr.h"
#include "battle/NpcTasker.h"
#include "battle/dialogs/OpenDialog.h"
#include "battle/dialogs/ReviveWidget.h"
#include "battle/hero/GunActor.h"
#include "core/Resources.h"
#include "core/SoundMgr.h"
#include "data/GameResultRecord.h"
#include "data/GameTypeTable.h"
#include "data/GateMgr.h"
#include "dialogs/DoorChange.h"
#include "enemies/Chance.h"
#include "engine/action/Actions.h"
#include "rewards/WonPage.h"
#include "shop/SellWidget.h"
#include "shop/ShopPage.h"

using namespace engine;

namespace {

/// String ids.
constexpr std::array kClosingTalk{70, 71, 72, 73};
constexpr int kGoldPerTreasure = 10;
constexpr int kGoldPerCount = 100;
constexpr float kPauseAfterCounting = 2;
constexpr int kVictoryDiamonds = 1;
/// Wins count towards a streak from this gate on.
constexpr int kFirstStreakGate = 4;

}  // namespace

// The check

void BattleResult::startCheckResult() {
    // A win unschedules this by name. A defeat leaves it in place, idle while the board is paused,
    // so it goes on judging after a revival.
    schedule("check", {.interval = 1, .delay = 2}, [this] { checkGameResult(); });
}

// Lost treasure is tested before the enemies, so if the last of both go together the treasure
// decides. Where `barIsTarget` is set both outcomes swap: an empty bar wins, and running out of
// enemies first loses. With 5 treasures left, no enemies to come and one still at sea, an ordinary
// type stays `Open`; once that one is gone it is `Won`.
BattleResult::Verdict BattleResult::judge() const {
    const GameTypeRow& rules = gameTypes::rowOf(waves().getGameType());
    // Cargo types wait on the pump count here, not on the number of enemies.
    const int atSea = rules.carriesCargo ? enemies().getCurrPumpNum() : enemies().getCurrNpcNum();
    const bool allOver = waves().getNpcLeft() <= 0 && atSea == 0;
    if (!m_board.hasLeftTreasure()) return rules.barIsTarget ? Verdict::Won : Verdict::Lost;
    if (allOver) return rules.barIsTarget ? Verdict::Lost : Verdict::Won;
    return Verdict::Open;
}

void BattleResult::checkGameResult() {
    if (isBoardPaused() || hero().isTalkPendingOrTalking()) return;
    const Verdict verdict = judge();
    if (verdict == Verdict::Lost) showLostAllTreasureInfo();
    // When the closing talk starts, the win is held back. Later checks return early while it
    // lasts, and the next one after it finds the talk already shown and goes on to the victory.
    if (verdict == Verdict::Won && !startClosingTalk()) showReadyWonInfo();
}

bool BattleResult::startClosingTalk() {
    const bool isFinale = m_board.getGateInfo()->id == Progress::kGateCount;
    // The order of the operands matters: the flag is set only at the last gate, so a win elsewhere
    // does not use up the talk.
    if (!isFinale || std::exchange(m_closingTalkShown, true)) return false;
    hero().setTalkEnabled(true);
    hero().setTalkTips({kClosingTalk.begin(), kClosingTalk.end()});
    return true;
}

// Victory

void BattleResult::showReadyWonInfo() {
    // Stopped first, or a later check could start the victory again.
    unschedule("check");
    hero().clearFireFlags();
    m_board.pauseGame();

    const bool hasHoard = gameTypes::rowOf(waves().getGameType()).hoard != Hoard::Nothing;
    m_endGold = hasHoard ? m_board.getLeftTreasure() * kGoldPerTreasure : 0;
    // Less than one full count skips the counting: 9 treasures make 90, so the page opens at once,
    // while 10 make 100 and are counted.
    if (m_endGold < kGoldPerCount) return showWonPage();
    m_board.harbor().showStealBoatEffect(false);
    m_board.harbor().showDiaBoatEffect(false);
    schedule("count", {.interval = 0.1f}, [this] { countEndGold(); });
}

void BattleResult::countEndGold() {
    // The last count takes what remains: 250 goes as 100, 100 and 50, with one star thrown for
    // each.
    const int gold = std::min(m_endGold, kGoldPerCount);
    m_endGold -= gold;
    records().addRoundGetGold(gold);

    const Harbor& harbor = m_board.harbor();
    const Point hoard = gameTypes::rowOf(waves().getGameType()).hoard == Hoard::DiamondBoat
                            ? harbor.getDiaBoatPosition()
                            : harbor.getBoatPosition();
    enemies().addGoldStarFromWorldPos(
        map().toWorld(hoard + Point{firstPlusRandomBelow(-10, 20), firstPlusRandomBelow(-30, 60)}));

    if (m_endGold > 0) return;
    unschedule("count");
    after(kPauseAfterCounting, [this] { showWonPage(); });
}

void BattleResult::showWonPage() {
    const bool endless = waves().isEndlessMode();
    const int gate = waves().getGateId();
    // Story gates 1 to 3 leave the streak as it is; endless wins count at any gate.
    if (endless || gate >= kFirstStreakGate) progress().addSeqWonNum();
    // Recorded before the round's result is calculated on the next line.
    records().setRoundTreasureLeft(m_board.getLeftTreasure());
    records().calculateRoundResult();
    wallet().buyCoin(kVictoryDiamonds);

    m_board.panel().setVisible(false);
    hero().showSights(false);
    // The gun in hand would stand half under the page, cut off by the screen's edge.
    hero().standGunAside(true);
    // In endless mode the page gets the gate after this one: gate id 7 is passed as 8, in the
    // story as 7.
    const Victory victory =
        endless ? Victory{GameMode::Endless, gate + 1} : Victory{GameMode::Story, gate};
    openDialog<WonPage>(m_board, this, &BattleResult::closeWonPageWithType, victory);
}

void BattleResult::closeWonPageWithType(CloseCode exit) {
    // The stage advances only as the page closes, so showWonPage() still reads the gate just won.
    if (waves().isEndlessMode()) waves().addEndlessStage();
    hero().setTalkEnabled(true);
    m_board.finishGame(exit);
}

// Defeat

void BattleResult::showLostAllTreasureInfo() {
    showDefeat(gameTypes::rowOf(waves().getGameType()).failText, false);
}

void BattleResult::showBlowupAllTreasure() {
    showDefeat("blowuptext", true);
}

void BattleResult::showDefeat(const std::string& stem, bool throttled) {
    SoundMgr::getInstance()->stopSoundBg();
    playVoice(SoundId::Defeat, {.throttled = throttled});
    hero().clearFireFlags();
    // The music has stopped and the voice has been asked for by now, even if the show itself must
    // wait.
    if (isBoardPaused()) return startCheckResult();

    m_board.pauseGame();
    m_board.panel().setVisible(false);
    // The paused map would hold a call-out such as "Not on my watch!" under the news that says
    // otherwise.
    hero().clearNotice();
    hero().showSights(false);
    hero().standGunAside(true);
    m_lostShade = addVeil(color::kBlack, heroZ::kCrosshair);
    // The shade takes 7 seconds in all, but the text below is done after 5, so the next dialog
    // opens while the shade is still fading. That is why closing the revival discards it.
    m_lostShade->run(sequence(fadeIn(3), fadeOut(4)));

    const Point place = kMapSize.at(0.5f, 0.45f);
    putInAir(localizedSprite(stem), place + kMapSize.at(0, 0.5f), heroZ::kFailText)
        ->run(sequence(moveTo(3, place), delay(1), fadeOut(1),
                       call([this] { onFailTextFinished(); }), removeSelf()));
}

void BattleResult::onFailTextFinished() {
    if (!gameTypes::rowOf(waves().getGameType()).offersRevival)
        return showSuggestWeaponDialog(true);
    openDialog<ReviveWidget>(m_board, this, &BattleResult::closeReiveWidgetWithType, arsenal().p3);
}

void BattleResult::closeReiveWidgetWithType(CloseCode code) {
    hero().setTalkEnabled(true);
    discard(m_lostShade);
    // A refusal has come behind a door already.
    if (code != CloseCode::Revived) return showSuggestWeaponDialog(false);

    // Undoes what showDefeat() hid or moved; anything more hidden there must be restored here too.
    m_board.panel().setVisible(true);
    hero().showSights(true);
    hero().standGunAside(false);
    m_board.panel().updateBulletInfo(WeaponType::Bomb);
    m_board.resumeBoardPos();
    m_board.harbor().resumeBoardBoat();
    m_board.clearForRevive();
}

// `withDoor` matters only when there is nothing to offer: once the offer is closed, the way out is
// behind the door in either case.
void BattleResult::showSuggestWeaponDialog(bool withDoor) {
    const WeaponId id = ShopPage::getSuggestWeapon();
    if (id != weapon::kNone) {
        openDialog<SellWidget>(m_board, this, &BattleResult::onSuggestWeaponClosed, id,
                               waves().getGateId());
    } else if (withDoor) {
        leaveBehindDoor(false);
    } else {
        leave(false);
    }
}

void BattleResult::onSuggestWeaponClosed(WeaponId id) {
    const bool bought = arsenal().isWeaponUnlock(id);
    if (bought) {
        // A bomb or help item also needs a piece in stock to be usable from its slot; a firearm is
        // just put in its slot.
        if (!weapon::isFirearm(id)) arsenal().addStock(id, 1);
        arsenal().slot(GameCoreStatus::getWeaponPosType(id)) = id;
    }
    leaveBehindDoor(bought);
}

void BattleResult::leaveBehindDoor(bool bought) {
    DoorChange::pass({this, [this, bought] { leave(bought); }});
}

void BattleResult::leave(bool bought) {
    hero().setTalkEnabled(true);
    // Buying the offered weapon ends the battle through quitGame() instead of failGame(); the
    // round's result is calculated after either.
    if (bought) {
        m_board.quitGame();
    } else {
        m_board.failGame();
    }
    records().calculateRoundResult();
}
