/*
 * Builds the lasting screens once, then moves between them by visibility and by what stands in the
 * pages and popup layers. A menu choice reaches onChosen, which opens a dialog at once or hands
 * the change of screen to a door as a callback. A battle hides the root widget when it is shown,
 * and its end comes back through returnFromBattle, after which a win may unlock the next gate and
 * lead on to another screen. None of these methods switches the menu panel or the sea: update()
 * works out each frame whether they are uncovered.
 */
#include "frontend/EntryLayer.h"

#include "battle/GameBoard.h"
#include "core/SoundMgr.h"
#include "core/SysHelper.h"
#include "data/GameDataMgr.h"
#include "data/GateMgr.h"
#include "dialogs/DoorChange.h"
#include "dialogs/InfoWidget.h"
#include "engine/drawing/RenderTexture.h"
#include "engine/scene/Director.h"
#include "engine/store/Store.h"
#include "frontend/Backdrops.h"
#include "frontend/BoardsUp.h"
#include "frontend/pages/HelpPage.h"
#include "frontend/pages/IntroPage.h"
#include "frontend/pages/SettingWidget.h"
#include "rewards/AchieveWidget.h"
#include "rewards/AwardWidget.h"
#include "shop/ShopPage.h"

using namespace engine;
using namespace uilib;

namespace {

constexpr int kBattleZ = 10000;
constexpr int kPopupZ = 100001;
constexpr int kPopupPriority = -900;
// Compared with the gate the player has reached: at 49 endless mode is still refused, at 50 it
// opens.
constexpr int kEndlessUnlockGate = 50;

// Both wait until the opening play is well under way.
constexpr float kLoadingDelay = 5;
constexpr float kTopUpDelay = 4;

/// Such a player goes straight into the first gate, where the first gun is a gift. Someone who
/// closed the game before taking it has a saved profile, but must get there all the same.
bool isNewPlayer() {
    // At gate 1 a beginner counts as new, and so does a returning player without a weapon. From
    // gate 2 on nobody does, armed or not.
    return progress().getCurrGateNum() == 1 && (logins().isBeginner() || !arsenal().hasWeapon());
}

}  // namespace

// The battle host has to come before the screens, because addScreens copies m_battle into the
// map's listeners and would otherwise hand over a null pointer. The popup layer must exist before
// update() first runs, which reads it every frame.
EntryLayer::EntryLayer() {
    GameDataMgr::getInstance()->initGameData();
    SysHelper::getInstance()->preloadBannerAds();
    addBattleHost();
    addScreens();
    addPopupLayer();
    setKeysEnabled(true);
    scheduleUpdate();
    schedule("load", {.interval = 1, .delay = kLoadingDelay}, [this] { loadGameData(); });
    scheduleOnce("top up", kTopUpDelay, [this] { checkDailyReward(); });
}

void EntryLayer::addScreens() {
    m_sea = addChild(makeSeaBackdrop());
    const MenuPanel::Listeners menu{.onChosen = {this, &EntryLayer::onChosen},
                                    .onFinale = {this, &EntryLayer::onShowFinale}};
    m_panel = make<MenuPanel>(rootWidget(), menu);
    // The map calls the battle host directly to prepare and start a gate. This layer learns of it
    // only through the host's onShown.
    const LevelMap::Listeners map{.onMenu = {this, &EntryLayer::backMenuClicked},
                                  .onShop = {this, &EntryLayer::openShop},
                                  .onGate = {m_battle, &BattleHost::prepareStory},
                                  .onGateDoorOpened = {m_battle, &BattleHost::gateGameStarted}};
    m_map = make<LevelMap>(rootWidget(), map);
    m_pages = rootWidget()->addChild(make<BasWidget>(), Place().fill());
    layBasUi();
}

void EntryLayer::addBattleHost() {
    const BattleHost::Listeners listeners{.onShown = {this, &EntryLayer::onBattleShown},
                                          .onWon = {this, &EntryLayer::onGameWonCB},
                                          .onFailed = {this, &EntryLayer::onGameFailCB},
                                          .onQuit = {this, &EntryLayer::returnFromBattle}};
    m_battle = addChild(make<BattleHost>(listeners), kBattleZ);
}

void EntryLayer::addPopupLayer() {
    // The popups get a UI node of their own instead of a place under the root widget, so they can
    // still show while a battle keeps the root widget hidden.
    auto* host = addChild(make<BasUiNode>(), kPopupZ);
    m_popups = host->rootWidget()->addChild(make<BasWidget>(), Place().fill());
    m_popups->touchPriority = kPopupPriority;
    host->layBasUi();
    DoorChange::setDoorParent(m_popups);
}

// Timers

// The other screens are opaque, so behind them the menu is neither drawn nor kept in memory.
void EntryLayer::update(float) {
    tellIfProgressNotKept();
    m_panel->giveWay(showsBoard(*m_popups));
    // A hidden root widget means a battle is showing, so the menu counts as covered then too.
    const bool uncovered =
        rootWidget()->isVisible() && !m_map->isVisible() && m_pages->uiChildren().empty();
    if (uncovered == m_panel->isVisible()) return;
    m_panel->setVisible(uncovered);
    // The old sea goes on either change; when the menu is uncovered again a new one is made, so
    // there are never two.
    removeChild(m_sea);
    if (uncovered) m_sea = addChild(makeSeaBackdrop());
}

void EntryLayer::tellIfProgressNotKept() {
    if (m_toldProgressNotKept || store().keepsProgress()) return;
    // During a battle, or with something in the popup layer, the notice is put off. The flag is
    // set only after this test, so update() tries again each frame until the notice can be shown.
    if (!rootWidget()->isVisible() || !m_popups->uiChildren().empty()) return;
    m_toldProgressNotKept = true;
    // Worth more than a glance, so it stays until the player has seen it.
    auto* notice = make<InfoWidget>(m_popups, std::nullopt);
    notice->setInfo(InfoWidget::InfoType::ProgressNotKept);
    notice->addNote(director().settings().dataDir);
    notice->show();
}

void EntryLayer::loadGameData() {
    GameDataMgr& preloader = *GameDataMgr::getInstance();
    // Each tick makes one loading call and leaves. The rest runs once, on the first tick that
    // finds the loading finished, and unscheduling the timer keeps it from running again every
    // second.
    if (!preloader.isLoadingFinished()) return preloader.loadOneData();
    unschedule("load");
    m_panel->dismissLoadingLabel();
    preloader.loadWeaponAuto();
    if (SysHelper::isInPELK())
        playerSettings().setSoundOn(SysHelper::getInstance()->isMusicOpened());
}

void EntryLayer::checkDailyReward() {
    // Fills up to the daily amount and takes nothing away: if that amount were 10, a player with 4
    // would get 6, and one with 12 nothing.
    const int lacking = Wallet::kDailyThew - wallet().getCurrThew();
    if (lacking > 0 && !logins().isBeginner() && !logins().isTodayCurrDay())
        wallet().addCurrThew(lacking);
}

// The menu's buttons

bool EntryLayer::isMenuInFront() const {
    // Anything in the popup layer counts at once, doors included. The map and the pages count
    // through the panel's visibility, which update() brings up to date on its next run.
    return m_panel->isVisible() && m_popups->uiChildren().empty();
}

void EntryLayer::onShowFinale() {
    if (isMenuInFront()) playThrottled(SoundId::Mermaid);
}

void EntryLayer::onChosen(MenuChoice choice) {
    // A second finger can let go of its button after the first has opened something.
    if (!isMenuInFront()) return;
    switch (choice) {
        case MenuChoice::Story: return onStoryModeClicked();
        case MenuChoice::Endless: return onEndlessModeClicked();
        case MenuChoice::DailyGift:
            return make<AwardWidget>(m_popups, logins().getCurrDay())->show();
        case MenuChoice::Achievements: return onAchieveClicked();
        case MenuChoice::Settings: return make<SettingWidget>(m_popups)->show();
        case MenuChoice::Help: return make<HelpPage>(m_popups)->show();
        case MenuChoice::Shop: return onGoldClicked();
        case MenuChoice::Quit: return onQuitClicked();
        case MenuChoice::EnemyBook:
            DoorChange::pass({this, &EntryLayer::onIntroDirectly}, {.waitForResources = true});
    }
}

void EntryLayer::onStoryModeClicked() {
    // A new player's door leads through the map into gate 1, so it saves and waits for the
    // battle's resources; for others it waits for data only. showMap asks isNewPlayer again after
    // the door instead of being told the answer.
    const bool intoBattle = isNewPlayer();
    if (intoBattle) SoundMgr::getInstance()->stopSoundBg();
    DoorChange::pass(
        {this, &EntryLayer::showMap},
        {.save = intoBattle, .waitForResources = intoBattle, .waitForData = !intoBattle});
}

void EntryLayer::onEndlessModeClicked() {
    if (progress().getCurrGateNum() < kEndlessUnlockGate) {
        auto* notice = make<InfoWidget>(m_popups);
        notice->setInfo(InfoWidget::InfoType::UnlockAtGate, kEndlessUnlockGate);
        notice->show();
    } else if (!arsenal().hasWeapon()) {
        onGoldClicked();
    } else {
        // Two steps: the door's callback prepares the board, and the battle starts only when the
        // door has moved out, so that it does not run unseen.
        DoorChange::pass({m_battle, &BattleHost::prepareEndless},
                         {.save = true, .waitForResources = true})
            ->setMoveOutListener({m_battle, &BattleHost::gateGameStarted});
    }
}

void EntryLayer::onAchieveClicked() {
    make<AchieveWidget>(m_popups)->show();
}

void EntryLayer::onQuitClicked() {
    // Saved before either way out, since nothing after them gets another chance to.
    profile().saveUserInfo();
    if (SysHelper::isInPELK() || SysHelper::isInQuorvel()) {
        SysHelper::getInstance()->exitGameForPelk();
    } else {
        director().end();
    }
}

void EntryLayer::onBackKey() {
    if (SysHelper::isInQuorvel() && rootWidget()->isVisible()) onQuitClicked();
}

// Screens

void EntryLayer::showMap() {
    // The map is opened even for a new player, so that it is there behind the battle when
    // returnFromBattle shows the screens again. The battle starts only if gate 1 could be
    // prepared.
    m_map->open();
    if (isNewPlayer() && m_battle->prepareStory(1)) m_battle->gateGameStarted();
}

void EntryLayer::backMenuClicked() {
    // Serves both the map's menu button and the shop's. If the shop was opened from the menu, the
    // map is hidden already and this line changes nothing.
    m_map->setVisible(false);
    m_panel->pulseGiftButton();
}

void EntryLayer::onGoldClicked() {
    DoorChange::pass({this, [this] { openShop(m_pages); }});
}

// The parent decides what the shop covers: the map passes one of its own choice, the menu passes
// m_pages. Its doors go to the popup layer either way.
void EntryLayer::openShop(BasWidget* parent) {
    auto* shop = make<ShopPage>(parent);
    shop->setDoorParent(m_popups);
    shop->setOwner({.onBackToMenu = {this, &EntryLayer::backMenuClicked},
                    .onGo = {this, &EntryLayer::onShopGoClicked}});
    shop->show();
}

void EntryLayer::openShopDirectly() {
    m_map->isVisible() ? m_map->openShopDirectly() : openShop(m_pages);
}

void EntryLayer::onShopGoClicked() {
    if (m_map->isVisible()) return;
    // Over the map there is nowhere further to go. From the menu the map opens at once, except for
    // a new player whose weapons are still loading: showMap would start gate 1 immediately, so
    // that player takes the door that waits.
    const bool mustWait = isNewPlayer() && !GameDataMgr::getInstance()->isLoadingWeaponFinished();
    mustWait ? onStoryModeClicked() : showMap();
}

void EntryLayer::onIntroDirectly() {
    make<IntroPage>(m_pages);
    // The page joins long after addScreens laid out the UI, so its parent is laid out again to put
    // it in place.
    m_pages->layout(true);
}

// Around a battle

void EntryLayer::onBattleShown() {
    // Hides menu, map and pages in one stroke. update(), onBackKey and the notice about unsaved
    // progress all read this flag to tell that a battle is on.
    rootWidget()->setVisible(false);
    m_map->onBattleStarting();
}

void EntryLayer::returnFromBattle() {
    // Wins and failures both run this first, so whatever they open next stands on screens that are
    // visible again.
    rootWidget()->setVisible(true);
    m_map->onBattleEnded(m_battle->lastGate());
    SoundMgr::getInstance()->playSoundBg(sounds::kMenuMusic.any());
}

void EntryLayer::onGameFailCB() {
    returnFromBattle();
    openShopDirectly();
}

void EntryLayer::onGameWonCB(CloseCode exit) {
    returnFromBattle();
    const int gate = m_battle->lastGate();
    // Only the gate reached last unlocks another: winning gate 3 again with gate 7 reached changes
    // nothing, and an endless win carries 0, which matches no gate from 1 up. This comes before
    // the switch, so that the next gate is already unlocked when playOnFrom prepares it.
    if (gate == progress().getCurrGateNum()) unlockGateAfter(gate, exit == CloseCode::Map);

    switch (exit) {
        case CloseCode::Shop: return openShopDirectly();
        case CloseCode::EnemyBook: return onIntroDirectly();
        case CloseCode::Achievements: return onAchieveClicked();
        case CloseCode::NextGate: return playOnFrom(gate);
        default: return;
    }
}

void EntryLayer::playOnFrom(int gate) {
    const bool endless = gate == BattleHost::kEndless;
    // After gate 4 comes gate 5, after an endless stage another endless one. If there is no record
    // to play, nothing starts and the player stays on the screens just brought back.
    if (endless ? m_battle->prepareEndless() : m_battle->prepareStory(gate + 1))
        m_battle->gateGameStarted();
}

void EntryLayer::unlockGateAfter(int gate, bool sail) {
    progress().setCurrGateNum(gate + 1);
    m_map->advanceFrom(gate, sail);
    if (gate < Progress::kGateCount) profile().saveUserInfo();
}

std::string EntryLayer::getShareImg(bool fromBoard) {
    const std::string path = SysHelper::getInstance()->getScreenShotName();
    RenderTexture picture(static_cast<int>(viewSize().width), static_cast<int>(viewSize().height));
    // Before the first battle there is no board, so even a request for its map gets the whole
    // layer.
    fromBoard&& board() ? board()->visitBoard(picture) : picture.draw(*this);
    picture.save(path);
    return path;
}
