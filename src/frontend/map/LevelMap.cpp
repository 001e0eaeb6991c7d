/*
 * Builds the gate pages when the map is first opened and keeps `m_front` on the one that the
 * player may use. The pages ask `listensTo` before they pass on a tap or swipe, and the ways out
 * to menu, shop and battle then go through `DoorChange`. Choosing a gate takes the stamina, sends
 * a heart flying and opens the door once it lands. After a battle, `onBattleEnded` puts the gate's
 * page in front, and `advanceFrom` relies on that when it turns the page.
 */
#include "frontend/map/LevelMap.h"

#include "data/GateMgr.h"
#include "dialogs/DoorChange.h"
#include "frontend/Backdrops.h"
#include "frontend/BoardsUp.h"
#include "frontend/map/GateWidget.h"
#include "frontend/pages/GpInfoWidget.h"

using namespace engine;
using namespace uilib;

namespace {

constexpr int kPageCount = Progress::kGateCount / GateWidget::kGatesPerPage;
/// The map is asked for touches before the menu, and what pops up on it before its pages.
constexpr int kPriorityLead = 100;
constexpr int kPopupZ = 2;

}  // namespace

LevelMap::LevelMap(BasWidget* parent, Listeners listeners) : m_listeners(std::move(listeners)) {
    parent->addChild(this, Place().fill());
    // A lower number is asked earlier: from a priority p the map goes to p - 100 and its popups to
    // p - 200.
    touchPriority -= kPriorityLead;
    setBlockEvent(true);
    setVisible(false);
    m_popups = addChild(make<BasWidget>(), Place().fill(), kPopupZ);
    m_popups->touchPriority = touchPriority - kPriorityLead;
    scheduleUpdate();
    progress().setStarChangeListener({this, [this](int gate) {
                                          if (GateWidget* page = pageOf(gate))
                                              page->updateGateStar(gate);
                                      }});
}

void LevelMap::update(float) {
    // Compared with the last answer, so that the pages hear of a board once when it comes and once
    // when it goes, not on every frame.
    const bool boardUp = showsBoard(*m_popups);
    if (boardUp == m_boardUp) return;
    m_boardUp = boardUp;
    for (GateWidget* page : m_pages) page->giveWay(boardUp);
}

void LevelMap::open() {
    if (m_pages.empty()) initGate();
    setVisible(true);
}

void LevelMap::initGate() {
    addChild(makeHarbourBackdrop(anchoredSize()), 0);
    if (Node* dressing = makeShoreDressing(anchoredSize())) addChild(dressing, 0);
    for (int page = 1; page <= kPageCount; ++page) m_pages.push_back(make<GateWidget>(page, *this));
    layout(true);
    m_front = pageOf(progress().getCurrGateNum());
    m_front->moveGateIn(MoveKind::Right);
}

// Pages

GateWidget* LevelMap::pageOf(int gate) const {
    // Gates count from 1: gate 10 gives 9 / 10 = 0, the first page, and gate 11 gives index 1.
    // Gate 0 would also give index 0, as -1 / 10 rounds towards zero, hence the separate test for
    // `gate >= 1`.
    const int index = (gate - 1) / GateWidget::kGatesPerPage;
    return gate >= 1 && index < std::ssize(m_pages) ? m_pages[index] : nullptr;
}

bool LevelMap::isLastPage(int page) const {
    return page == kPageCount;
}

void LevelMap::turnPage(int step) {
    const int page = m_front->gateId() + step;
    if (page < 1 || page > kPageCount) return;
    m_front->moveGateOut(step > 0 ? MoveKind::Left : MoveKind::Right);
    // From here on `listensTo` refuses the page that is sliding out.
    m_front = m_pages[page - 1];
    m_front->moveGateIn(step > 0 ? MoveKind::Right : MoveKind::Left);
}

// Around a battle

void LevelMap::onBattleStarting() {
    for (GateWidget* page : m_pages) {
        // Must come before `setShown`, which ends a voyage with `Music::Resumes`.
        page->finishVoyage(BoatMarker::Music::StaysOff);
        page->setShown(false);
    }
}

void LevelMap::onBattleEnded(int gate) {
    if (GateWidget* page = pageOf(gate)) m_front = page;
    if (m_front) m_front->setShown(true);
}

void LevelMap::advanceFrom(int gate, bool sail) {
    GateWidget* page = pageOf(gate);
    if (!page) return;
    page->delGateIndicator(gate);
    GateWidget* next = pageOf(gate + 1);
    if (!next) return;
    next->openGate(gate + 1, sail);
    // From gate 20 to 21 the page changes as well; the turn starts from `m_front`, so the won
    // gate's page has to be in front.
    if (next != page) turnPage(1);
}

// The ways out

bool LevelMap::listensTo(const GateWidget& page) const {
    return &page == m_front && isVisible() && page.isVisible() && !m_heartInFlight &&
           m_popups->uiChildren().empty() && DoorChange::getDoorParent()->uiChildren().empty();
}

void LevelMap::goToMenu() {
    DoorChange::pass(m_listeners.onMenu);
}

void LevelMap::goToShop() {
    DoorChange::pass({this, &LevelMap::openShopDirectly});
}

void LevelMap::showStatistics() {
    make<GpInfoWidget>(m_popups)->show();
}

void LevelMap::goToGate(int gate) {
    if (wallet().getCurrThew() < kThewPerGate) return;
    wallet().addCurrThew(-kThewPerGate);
    // Until the heart lands `listensTo` refuses every page, so a second tap cannot take stamina
    // again.
    m_heartInFlight = true;
    m_front->flyHeartTo(gate, {this, [this, gate] { passGateDoor(gate); }});
}

void LevelMap::passGateDoor(int gate) {
    m_heartInFlight = false;
    DoorChange::pass({this, [this, gate] { m_listeners.onGate(gate); }},
                     {.save = true, .waitForResources = true})
        ->setMoveOutListener({this, [this] { m_listeners.onGateDoorOpened(); }});
}
