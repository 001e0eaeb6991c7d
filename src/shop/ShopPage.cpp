/*
 * Builds the shop from a counter, tabbed lists and rows, and turns taps on those rows into changes
 * of the arsenal and the wallet. Each weapon row gets handlers with its id bound in; a handler
 * changes the profile first and then has the row, the tabs or the counter redraw. Unlocking by
 * payment and by video meet in `unlock`, which also equips the weapon. The page is left through a
 * door, or by a plain `close` once `setInGame` has been called.
 */
#include "shop/ShopPage.h"

#include <algorithm>

#include "core/Lookup.h"
#include "core/SoundMgr.h"

#include "data/GateMgr.h"
#include "dialogs/DoorChange.h"
#include "dialogs/InfoWidget.h"
#include "engine/drawing/TextureCache.h"
#include "shop/GodRow.h"
#include "shop/ItemRow.h"
#include "shop/RewardVideo.h"
#include "shop/ShopCounter.h"
#include "shop/ShopTabs.h"
#include "ui/BasUiNode.h"

using namespace engine;
using namespace uilib;
using GameCoreStatus::getWeaponPosType;

namespace {

constexpr char kBackground[] = "vorgle/bg/bg0.jpg";
constexpr int kPriority = -1000;
/// Enough to be asked before the most deeply nested button of the page.
constexpr int kNoticeLead = 100;
constexpr int kOpacityOverBattle = 200;
constexpr float kButtonTop = 20;

}  // namespace

// Building

ShopPage::ShopPage(BasWidget* parent)
    : ModalDialog(parent, {.veil = veil::kNone, .board = "", .openSound = {}, .closeSound = {}}) {
    touchPriority = kPriority;
    moveInAction = nullptr;

    initBg(parent->anchoredSize());
    m_counter = addChild(make<ShopCounter>(parent->anchoredSize()));
    m_tabs = make<ShopTabs>();
    // The tabs have to exist before the rows, since each row joins a list that `m_tabs` owns.
    m_counter->addPanel(m_tabs);
    for (const WeaponType type : GameCoreStatus::kLoadoutTypes) {
        for (const WeaponId id : GameCoreStatus::getWeaponRange(type).ids()) addItemRow(id);
    }
    addGodRows();
    m_noticeLayer = addChild(make<BasWidget>(), Place().fill());
    initButton();

    // Gold changes reach the counter through this listener, so the trading handlers do not redraw
    // the balances themselves. `onClosed` takes it off again by the same counter.
    wallet().setGoldListener({m_counter, &ShopCounter::showBalances});
}

void ShopPage::initBg(Size pageSize) {
    m_background = addChild(Sprite::fromFile(kBackground));
    // At least 1, so that a picture without a width cannot cause a division by zero.
    const float width = std::max(m_background->contentSize().width, 1.f);
    // The larger ratio wins, so that neither side falls short: if the height asks for 1 and a page
    // 1000 wide meets a picture 800 wide, the scale is 1.25.
    m_background->setScale(
        std::max(pageSize.height / BasUiNode::kDesignHeight, pageSize.width / width));
    m_background->setPosition(pageSize.center());
}

void ShopPage::addItemRow(WeaponId id) {
    const ItemDef* item = shop::findItem(id);
    // An id missing from the catalogue gets no row and no entry in `m_rows`. The handlers look
    // rows up with `at`, so they must be called only for ids that passed this point.
    if (!item) return;
    const auto forThisItem = [this, id](void (ShopPage::*handler)(WeaponId)) {
        return ClickCB(this, [this, id, handler] { (this->*handler)(id); });
    };
    const ItemRow::Listeners listeners{.onEquip = forThisItem(&ShopPage::onChangeWeaponClicked),
                                       .onUnlock = forThisItem(&ShopPage::onUnlockClicked),
                                       .onBuy = forThisItem(&ShopPage::onBuyBulletClicked),
                                       .onVideo = forThisItem(&ShopPage::onVideoClicked)};
    const WeaponType type = getWeaponPosType(id);
    m_rows[id] = make<ItemRow>(m_tabs->list(type), id, *item, listeners);
    if (m_rows[id]->isNew()) m_tabs->addHeadInfoBlink(type);
}

void ShopPage::addGodRows() {
    // The lambda walks `m_godRows` when it is called, not now, so a choice made in one row also
    // refreshes the rows added after it.
    const CallBackDef<> showChoice{
        this, [this] { std::ranges::for_each(m_godRows, &GodRow::showChosen); }};
    for (const GodKind god : kGodKinds) {
        if (!GodRow::isOffered(god)) continue;
        m_godRows.push_back(make<GodRow>(m_tabs->list(WeaponType::Help), god, showChoice));
    }
}

void ShopPage::initButton() {
    // `m_owner` is read at the tap, because `setOwner` can only be called after the constructor
    // has built this button.
    const ClickCB backToMenu{this, [this] { leaveThroughDoor(m_owner.onBackToMenu); }};
    m_menuButton =
        addChild(pictureButton("shopmenbutton.png", backToMenu), Place().left().top(kButtonTop));
    addChild(pictureButton("shopgobutton.png", {this, &ShopPage::onGoClicked}),
             Place().right().top(kButtonTop));
}

void ShopPage::setInGame(CallBackDef<> onClosed) {
    m_inGame = true;
    m_onClosedInGame = std::move(onClosed);
    m_background->setOpacity(kOpacityOverBattle);
    m_menuButton->setVisible(false);
    setMoveIn(MoveKind::Top, DialogStyle{}.moveIn);
    playThrottled(SoundId::DialogOpen);
}

// Trading

void ShopPage::onChangeWeaponClicked(WeaponId id) {
    if (isClosing() || !arsenal().isWeaponUnlock(id)) return;
    playThrottled(SoundId::Equip);
    const WeaponType type = getWeaponPosType(id);
    // The exchange equips the new weapon and yields the old one, which may have no row, hence the
    // lookup that tolerates a miss. Switching the old row off comes before switching the new one
    // on: when both are the same weapon, the row must end up shown as equipped.
    const WeaponId previous = std::exchange(arsenal().slot(type), id);
    if (ItemRow** row = findValue(m_rows, previous)) (*row)->showEquipped(false);
    m_rows.at(id)->showEquipped(true);
    m_counter->showLoadout(type);
}

void ShopPage::onUnlockClicked(WeaponId id) {
    playThrottled(SoundId::Equip);
    // Ownership is tested before `tryToPay`, so a repeated tap on an owned weapon costs nothing.
    if (!arsenal().isWeaponUnlock(id) && shop::getWeaponCost(id).tryToPay()) unlock(id);
}

void ShopPage::unlock(WeaponId id) {
    // This has to come first: `onChangeWeaponClicked` below turns away a weapon that is still
    // locked.
    arsenal().setWeaponUnlock(id);
    if (!weapon::isFirearm(id)) arsenal().addStock(id, 1);
    m_rows.at(id)->showUnlocked();
    m_tabs->clearHeadInfoBlink(getWeaponPosType(id));
    onChangeWeaponClicked(id);
}

void ShopPage::onBuyBulletClicked(WeaponId id) {
    playThrottled(SoundId::Buy);
    if (shop::getBulletCost(id).tryToPay()) addStock(id, shop::getBulletAmount(id));
}

void ShopPage::addStock(WeaponId id, int amount) {
    arsenal().addStock(id, amount);
    m_rows.at(id)->showStock();
}

void ShopPage::onVideoClicked(WeaponId id) {
    // Expects a weapon that has a video offer; rows without one must not lead here.
    shop::playVideo(shop::findVideoOffer(id)->slot, this, [this, id] { onVideoCB(id); });
}

// Rewards one watched video. For a locked weapon that takes 3 videos, the counts 1 and 2 only
// update the row, and 3 unlocks it; if it takes 1, the first video unlocks it without touching the
// stored count. An owned weapon gains stock instead.
void ShopPage::onVideoCB(WeaponId id) {
    const shop::VideoOffer& offer = *shop::findVideoOffer(id);
    const bool owned = arsenal().isWeaponUnlock(id);
    if (owned && offer.stockPerVideo == 0) return;
    // One video is not worth counting.
    const bool counted = offer.videosToUnlock > 1;
    if (counted) progress().addVideoTime(id);
    const int watched = counted ? progress().getVideoTime(id) : 1;
    m_rows.at(id)->showVideoCount(watched);
    if (owned) {
        addStock(id, offer.stockPerVideo);
    } else if (watched >= offer.videosToUnlock) {
        unlock(id);
    }
}

// Leaving

void ShopPage::onGoClicked() {
    if (m_inGame) {
        close();
    } else if (arsenal().hasWeapon()) {
        leaveThroughDoor(m_owner.onGo);
    } else {
        auto* notice = make<InfoWidget>(m_noticeLayer);
        notice->setInfo(InfoWidget::InfoType::NoWeapon);
        // Lower numbers are asked earlier: -1000 less 100 gives the notice -1100.
        notice->show(touchPriority - kNoticeLead);
    }
}

void ShopPage::leaveThroughDoor(CallBackDef<> tellOwner) {
    // Fails when the page is already closing, so a second tap cannot start another door.
    if (!beginClosing(CloseCode::Done)) return;
    // The callback is captured by value because the door runs this after the function has
    // returned. The owner is told while the page still stands, and `finishClosing` comes last
    // because the page goes with it.
    const auto leave = [this, tellOwner] {
        tellOwner();
        for (const char* path : {kBackground, ShopCounter::kPicture, ShopTabs::kPicture}) {
            textures().remove(path);
        }
        finishClosing();
    };
    DoorChange::pass({this, leave}, {.parent = m_doorParent ? m_doorParent : parent()});
}

void ShopPage::onClosed() {
    wallet().removeGoldListener(m_counter);
    m_onClosedInGame();
}
