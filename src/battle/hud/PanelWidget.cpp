#include "battle/hud/PanelWidget.h"

#include "battle/BattleMap.h"
#include "battle/GameBoard.h"
#include "battle/NpcMgr.h"
#include "battle/hero/GunActor.h"
#include "battle/hud/SeeThrough.h"
#include "battle/hud/WeaponSlot.h"
#include "core/Resources.h"
#include "core/Shapes.h"
#include "data/GateMgr.h"
#include "engine/action/Actions.h"

using namespace engine;
using namespace uilib;

namespace {

constexpr int kButtonPriority = PanelWidget::kPriority - 8;
constexpr Size kCornerSize{200, 200};
constexpr int kArrowLoops = 6;
/// The fire button's mount on the rack reaches this far beyond the button.
constexpr float kMountRim = 10;
/// With the buttons, after them, and under the assist weapon's arrow.
constexpr int kGlassZ = TouchNode::kChildZ;
/// How far in from a piece's rim the glass fades in, so that it ends softly where the piece does.
constexpr float kGlassFeather = 8;

}  // namespace

PanelWidget::PanelWidget(GameBoard& board) : m_board(board) {
    touchPriority = kPriority;
    setVisible(false);

    // The rack that the buttons sit on. It lies over the hero's gun, which passes behind it.
    addChild(picture("slotrack.png"), Place().right().bottom());

    // A thumb that slips off a button must not drag the crosshair.
    auto* corner = addChild(make<BasWidget>(), Place().right().bottom());
    corner->setExplicitSize(kCornerSize);
    corner->setCanTouch(true);

    auto* fire = addChild(pictureButton("firebutton.png", nullptr), controls::firePlace());
    fire->notifyParent = true;
    fire->touchPriority = kButtonPriority;
    m_fireButton = fire;

    for (const WeaponType type : controls::kSlotTypes) {
        const ClickCB onClick{this, [this, type] { onChangeWeaponClicked(type); }};
        auto* slot = addChild(make<WeaponSlot>(type, onClick), controls::slotPlace(type));
        slot->touchPriority = kButtonPriority;
        m_slots[static_cast<int>(type)] = slot;
    }

    // As if the pieces were see-through where an enemy lies behind them, as much as a slot that
    // gives way.
    m_glass = addChild(make<Echo>(), kGlassZ);
    m_glass->setOpacity(kOpaque - seeThrough::kOpacity);
    m_glass->setFeather(kGlassFeather);
    m_glass->setWindows([this] { return glassWindows(Pieces::All); });
    m_glass->setSources(
        [this](const std::vector<Rect>& windows) { return seenThroughGlass(windows); });
    // And further where what the hero holds lies behind them, which is in front of the enemies:
    // the player must see his own gun through the controls. The idle slots, which are only
    // choices for later, give way most, so that several over the hand do not heap up on it.
    addGlassOverTheHand(Pieces::Live, seeThrough::kControlsOverHand);
    addGlassOverTheHand(Pieces::Idle, seeThrough::kIdleOverHand);
}

void PanelWidget::addGlassOverTheHand(Pieces pieces, int kept) {
    auto* glass = addChild(make<Echo>(), kGlassZ);
    glass->setOpacity(kOpaque - kept);
    glass->setFeather(kGlassFeather);
    glass->setWindows([this, pieces] { return glassWindows(pieces); });
    glass->setSources(
        [this](const std::vector<Rect>& windows) { return heldBehindGlass(windows); });
}

std::vector<Echo::Source> PanelWidget::seenThroughGlass(const std::vector<Rect>& windows) const {
    return seeThrough::behindGlass(windows, m_board.hero());
}

std::vector<Echo::Source> PanelWidget::heldBehindGlass(const std::vector<Rect>& windows) const {
    std::vector<Echo::Source> held;
    for (Node* node : m_inHand) {
        if (!node) continue;
        const Rect box = shownBox(*node);
        if (seeThrough::coversAny(box, windows, seeThrough::kAnyCover)) held.push_back({node, box});
    }
    return held;
}

void PanelWidget::letShowThrough(Node& inHand) {
    std::erase_if(m_inHand, [](const Weak<Node>& held) { return !held; });
    m_inHand.emplace_back(&inHand);
}

std::vector<Echo::Pane> PanelWidget::glassWindows(Pieces pieces) const {
    std::vector<Echo::Pane> windows;
    if (pieces != Pieces::Idle) {
        const Rect fire = m_fireButton->worldBox();
        windows.push_back(panes::round(fire.center(), fire.size.width / 2 + kMountRim));
    }
    const WeaponId inHand = m_board.hero().getCurrWeapon();
    std::vector<Rect> plates;
    for (const WeaponSlot* slot : m_slots) {
        if (const std::optional<Rect> plate = slot->supplyBox()) plates.push_back(*plate);
        if (pieces == Pieces::All || (pieces == Pieces::Idle) == slot->isIdle(inHand))
            std::ranges::copy(slot->solidPanes(), std::back_inserter(windows));
    }
    for (Echo::Pane& window : windows) {
        for (const Rect& plate : plates) panes::cutAway(window, plate);
    }
    return windows;
}

void PanelWidget::setGateInfo(GateInfo& gate) {
    discard(m_hud);
    m_hud = addChild(make<GameInfoWidget>(gate, ClickCB{&m_board, &GameBoard::showPauseDialog}),
                     Place().fill());
    triggerWeapon();
    layout(true);
}

void PanelWidget::startPanelTask() {
    m_hud->start();
    setVisible(true);
    lookBehindOften();
}

void PanelWidget::lookBehindOften() {
    schedule("giveWay", {.interval = seeThrough::kLookSeconds}, [this] { letIdleSlotsGiveWay(); });
}

void PanelWidget::endPanelTask() {
    m_hud->end();
    unschedule("giveWay");
    unschedule("giveWayAgain");
    for (WeaponSlot* slot : m_slots) {
        slot->giveWay(false);
        slot->setWeapon(weapon::kNone);
    }
    setVisible(false);
}

// An enemy that reaches the ship under the rack shows through the slots not in hand, and empty
// sockets all but go; the one in hand and the fire button stay whole. Every slot still takes its
// taps.
void PanelWidget::letIdleSlotsGiveWay() {
    const std::vector<Rect> enemyBoxes = enemies().shown().boxes();
    const WeaponId inHand = m_board.hero().getCurrWeapon();
    for (WeaponSlot* slot : m_slots) {
        const bool mayGiveWay = slot->isIdle(inHand) || slot->isEmpty();
        slot->giveWay(mayGiveWay && seeThrough::coversAny(slot->worldBox(), enemyBoxes));
    }
}

void PanelWidget::showFadingIn(float delaySeconds, float seconds) {
    setVisible(true);
    std::vector<Node*> nodes = children();
    while (!nodes.empty()) {
        Node* node = nodes.back();
        nodes.pop_back();
        for (Node* child : node->children()) nodes.push_back(child);
        const int opacity = node->opacity();
        if (opacity == 0) continue;
        node->setOpacity(0);
        node->run(sequence(delay(delaySeconds), fadeTo(seconds, opacity)));
    }
    // A piece that gave way, or came back, while its fade ran would end at the opacity it had
    // before, and stay there half seen: the pieces keep as they are until the fade is over.
    const float fading = delaySeconds + seconds;
    m_hud->holdGivingWay(fading);
    if (!isScheduled("giveWay")) return;
    unschedule("giveWay");
    scheduleOnce("giveWayAgain", fading, [this] { lookBehindOften(); });
}

void PanelWidget::triggerWeapon() {
    for (const WeaponType type : controls::kSlotTypes) slot(type).setWeapon(arsenal().slot(type));
}

void PanelWidget::addAssistWeapon(WeaponId id) {
    WeaponSlot& assist = slot(WeaponType::Assist);
    assist.setWeapon(id);
    BasAnimSprite* arrow = put(*this, animSprite("arrow1"), assist.position() + Point{40, 60}, 2);
    arrow->removeWhenFinished = true;
    arrow->playInLoop(kArrowLoops);
    m_assistArrow = arrow;
}

void PanelWidget::removeAssistWeapon() {
    slot(WeaponType::Assist).setWeapon(weapon::kNone);
    discard(m_assistArrow);
}

void PanelWidget::changeBulletInfo(WeaponType type) {
    if (type != WeaponType::Bomb && type != WeaponType::Help) {
        for (const WeaponType firearm : {WeaponType::Gun, WeaponType::Pistol, WeaponType::Assist}) {
            slot(firearm).hideSupply();
        }
    }
    slot(type).showSupply();
}

void PanelWidget::updateBulletInfo(WeaponType type) {
    slot(type).updateSupply();
}

void PanelWidget::onChangeWeaponClicked(WeaponType type) {
    // The panel stays up while a victory's gold is counted, when a bomb would only be wasted.
    if (!m_board.isGamePaused()) m_board.hero().changeCurrWeapon(type, arsenal().slot(type));
}

void PanelWidget::listenerPressEvent(const Touch&) {
    m_board.hero().userFingerPress();
}

bool PanelWidget::listenerReleaseEvent(const Touch&) {
    m_board.hero().userFingerRelease();
    return false;
}
