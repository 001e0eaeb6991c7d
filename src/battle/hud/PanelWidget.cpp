#include "battle/hud/PanelWidget.h"

#include <functional>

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
#include "engine/action/SubtreeFade.h"
#include "engine/render/Canvas.h"

using namespace engine;
using namespace uilib;

namespace {

constexpr int kButtonPriority = PanelWidget::kPriority - 8;
constexpr Size kCornerSize{200, 200};
constexpr int kArrowLoops = 6;
/// With the buttons, after them, and under the assist weapon's arrow.
constexpr int kGlassZ = TouchNode::kChildZ;
/// Of the enemies' light, the share that the veils under the hand must leave for the rack to give
/// way to them.
constexpr float kLeastShown = 0.05f;
/// How far in from a piece's rim the glass over the enemies fades in, so that it ends softly where
/// the piece does.
constexpr float kGlassFeather = 8;
/// And the glass over the hand: none. The gun lies in front of the faces and ends at the rims,
/// which cover its edge there; and where two of the windows meet, as a slot's round does its brace,
/// two soft edges would dim the gun along the seam, a stray dark stroke across it.
constexpr float kHandFeather = 0;
/// Of the fire button's half width: inside its mount's rim, the gold that gives way, and the
/// burst's round with its ink line, which stays.
constexpr float kFireInsideRim = 0.96f;
constexpr float kFireFace = 0.8f;
/// Of an idle slot's face, the share that enemies behind it take for the slot to stand aside,
/// rather than show its icon in pieces round them, and the share that the gun in hand takes,
/// whose parts would knot with the icon.
constexpr float kEnemiesBehind = 1.0f / 3;
constexpr float kHeldBehind = 0.2f;
/// What the face of the slot in hand and the fire button's gold keep, evenly, while enemies lie
/// behind some of them, and the share of them that they must take: they still read as the controls
/// at work, the slot with what it holds, and the enemies read through them.
constexpr int kInHandKept = 90;
constexpr float kEnemiesBehindInHand = 0.05f;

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

    // The slots and the empty sockets, and the wood round the fire button, give way as glass
    // where enemies lie behind them: see `drawSubtree`. What the hero holds is in front of the
    // enemies, and of those: it is drawn whole there, their rims and plates over it, so that the
    // player sees one solid gun and the slots still read by their shapes; the slot in hand shows
    // that same gun. Not the fire button's: it stands whole over the gun, rim and all, since a
    // gun drawn over its gold would lie between that and its face. The fire button's burst, the
    // control at work, is drawn once more over all, so that it stays whole and reads as live: over
    // itself, which only deepens its soft shading a little, since cutting it out of the rack below
    // took the main thread far longer than the second drawing does.
    m_overEnemies.setFeather(kGlassFeather);
    m_inHandGhost = addChild(make<Echo>(), kGlassZ);
    m_inHandGhost->setFeather(kGlassFeather);
    m_inHandGhost->setWindows([this] { return m_inHandFaded; });
    m_inHandGhost->setSources([this](const std::vector<Rect>&) {
        std::vector<Echo::Source> faces{{m_fireButton, shownBox(*m_fireButton)}};
        for (WeaponSlot* slot : m_slots) {
            if (slot->isInHand()) faces.push_back({&slot->button(), shownBox(slot->button())});
        }
        return faces;
    });
    m_overTheHand = addChild(make<Echo>(), kGlassZ);
    m_overTheHand->setFeather(kHandFeather);
    m_overTheHand->setWindows([this] { return glassWindows(GivesWayTo::TheHand); });
    m_overTheHand->setSources(
        [this](const std::vector<Rect>& windows) { return heldBehindGlass(windows); });
    m_workingFaces = addChild(make<Echo>(), kGlassZ);
    m_workingFaces->setWindows([this] { return workingFaces(); });
    m_workingFaces->setSources([this](const std::vector<Rect>&) {
        return std::vector<Echo::Source>{{m_fireButton, shownBox(*m_fireButton)}};
    });
}

// Where enemies lie behind the faces of the idle slots and the empty sockets, the faces give way
// to them along their outlines, whole, wherever the veils under the hand leave them in sight at
// all: the rims and the plates stay, so that the slots still read by their shapes, and no faded
// porthole sits on a face. The slot in hand gives way over its whole round face at once, and its
// face and icon come back over that, faded evenly. The pieces are the children drawn before that
// ghost and the glass over the hand, which then shows the hand over them, and the HUD after it.
void PanelWidget::drawSubtree(Canvas& canvas, const Affine& toWorld) {
    const std::vector<EnemyInk> ink = enemiesInkByTheRack();
    const GlassCut::GiveWay inHandFade = standAsideWhereCovered(ink);
    GlassCut::GiveWay overEnemies = enemiesBehind(ink);
    // The face of the slot in hand, with what lies under it, goes whole from the pieces, and
    // comes back over them as a ghost of itself.
    m_inHandFaded = inHandFade.panes;
    if (!m_inHandFaded.empty()) {
        std::ranges::copy(m_inHandFaded, std::back_inserter(overEnemies.panes));
        overEnemies.kept = 0;
        m_inHandGhost->setOpacity(inHandFade.kept);
    }
    bool pieces = true;
    bool drawn = false;
    for (Node* child : children()) {
        if (!drawn && child->zOrder() >= 0) {
            draw(canvas, toWorld);
            drawn = true;
        }
        if (child == m_inHandGhost) pieces = false;
        if (!pieces) {
            child->visit(canvas, toWorld);
            continue;
        }
        const bool cut = m_overEnemies.push(canvas, overEnemies);
        child->visit(canvas, toWorld);
        if (cut) canvas.popClip();
    }
    if (!drawn) draw(canvas, toWorld);
}

// Telling where a picture has ink is the dear part of giving way, and the pieces of the rack ask
// about the same enemies: each is told once a frame.
std::vector<PanelWidget::EnemyInk> PanelWidget::enemiesInkByTheRack() const {
    // Round the fire button and every slot's face, whether it stands aside or not: the braces run
    // between those, so what the rack may give way over lies inside.
    Rect rack = m_fireButton->face()->worldBox();
    for (const WeaponSlot* slot : m_slots) {
        // An empty socket's round, also while it has gone with the slot that holds it, which it
        // comes back with in this drawing if that slot comes back.
        rack =
            getMergeRect(rack, boundsOf(slot->isEmpty() ? slot->socketRound() : slot->faceRound()));
        if (slot->isEmpty()) {
            for (const Echo::Pane& face : slot->facePanes())
                rack = getMergeRect(rack, boundsOf(face));
        }
    }
    std::vector<EnemyInk> ink;
    for (const auto& [role, box, lifeBar] : enemies().shown().all()) {
        if (box.intersects(rack)) ink.push_back({box, seeThrough::inkOf(*role)});
    }
    return ink;
}

GlassCut::GiveWay PanelWidget::standAsideWhereCovered(const std::vector<EnemyInk>& ink) {
    GlassCut::GiveWay fade;
    const bool enemiesShow = seeThrough::shownThroughVeils(m_board.hero()) >= kLeastShown;
    std::vector<panes::Pane> held;
    for (const Weak<Node>& node : m_inHand) {
        if (node && node->isOnStage())
            std::ranges::move(seeThrough::inkOf(*node, seeThrough::Ink::Pieces),
                              std::back_inserter(held));
    }
    for (std::size_t i = 0; i < m_slots.size(); ++i) {
        WeaponSlot* slot = m_slots[i];
        if (slot->isEmpty()) continue;
        if (isPointedAt(i)) {
            slot->standAside(false);
            slot->showIcon(true);
            continue;
        }
        const panes::Pane face = slot->faceRound();
        const Rect around = boundsOf(face);
        const float enemiesShare =
            enemiesShow ? seeThrough::shareCovered(face, inkNear(ink, around)) : 0;
        const bool heldBehind = seeThrough::shareCovered(face, held) >= kHeldBehind;
        if (!slot->isInHand()) {
            slot->standAside(enemiesShare >= kEnemiesBehind || heldBehind);
            slot->showIcon(true);
            continue;
        }
        // The slot in hand, a control at work, stays where it is. Over enemies its face fades
        // evenly, icon and all, rather than be cut along their outlines into holes and bands;
        // under the gun, which it shows, its icon goes rather than show in pieces beside it, as
        // a second, smaller gun.
        slot->standAside(false);
        slot->showIcon(!heldBehind);
        if (enemiesShow && enemiesShare >= kEnemiesBehindInHand) fade.panes.push_back(face);
    }
    // So does the fire button's gold round its burst, rather than show a sliver of the enemy
    // through it like dirt on the button; the burst stays whole over all.
    if (enemiesShow) {
        panes::Pane gold = firesGold();
        if (seeThrough::shareCovered(gold, inkNear(ink, m_fireButton->face()->worldBox())) >=
            kEnemiesBehindInHand)
            fade.panes.push_back(std::move(gold));
    }
    if (!fade.panes.empty()) fade.kept = seeThrough::keptThroughVeils(m_board.hero(), kInHandKept);
    return fade;
}

GlassCut::GiveWay PanelWidget::enemiesBehind(const std::vector<EnemyInk>& ink) const {
    const std::vector<panes::Pane>& windows = glassWindows(GivesWayTo::Enemies);
    std::vector<Rect> bounds;
    for (const panes::Pane& window : windows) bounds.push_back(boundsOf(window));
    GlassCut::GiveWay way;
    // By the close outlines of the enemies' pictures, rather than the outline round all their
    // boxes: a boss's ship, say, has much air in that, over which a face gave way to bare water.
    for (const auto& [box, outlines] : ink) {
        if (!seeThrough::coversAny(box, bounds, seeThrough::kAnyCover)) continue;
        for (const panes::Pane& outline : outlines) {
            const Rect outlineBounds = boundsOf(outline);
            for (std::size_t i = 0; i < windows.size(); ++i) {
                if (outlineBounds.intersects(bounds[i]))
                    way.panes.push_back(panes::common(outline, windows[i]));
            }
        }
    }
    if (seeThrough::shownThroughVeils(m_board.hero()) >= kLeastShown) way.kept = 0;
    return way;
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

void PanelWidget::keepWhole(WeaponType type, Node& pointer) {
    m_pointedAt[static_cast<int>(type)] = &pointer;
}

bool PanelWidget::isPointedAt(std::size_t slot) const {
    const Node* pointer = m_pointedAt[slot];
    return pointer && pointer->isOnStage();
}

std::vector<Echo::Pane> PanelWidget::workingFaces() const {
    const Rect fire = m_fireButton->face()->worldBox();
    return {panes::round(fire.center(), fire.size.width / 2 * kFireFace, 32)};
}

Echo::Pane PanelWidget::firesGold() const {
    const Rect fire = m_fireButton->face()->worldBox();
    return panes::round(fire.center(), fire.size.width / 2 * kFireInsideRim, 32);
}

std::vector<panes::Pane> PanelWidget::inkNear(const std::vector<EnemyInk>& ink, const Rect& near) {
    std::vector<panes::Pane> outlines;
    for (const auto& [box, each] : ink) {
        if (box.intersects(near)) std::ranges::copy(each, std::back_inserter(outlines));
    }
    return outlines;
}

// The glass over the hand and the pieces that give way to enemies ask for these in every drawing.
const std::vector<Echo::Pane>& PanelWidget::glassWindows(GivesWayTo to) const {
    const GlassWindows& windows = m_glassWindows.get([this] {
        std::vector<Rect> plates;
        for (const WeaponSlot* slot : m_slots) {
            if (const std::optional<Rect> plate = slot->supplyBox()) plates.push_back(*plate);
        }
        const auto withoutPlates = [&plates](Echo::Pane window) {
            for (const Rect& plate : plates) panes::cutAway(window, plate);
            return window;
        };
        GlassWindows all{.toTheHand = {}, .toEnemies = {withoutPlates(firesGold())}};
        for (std::size_t n = 0; n < m_slots.size(); ++n) {
            const WeaponSlot* slot = m_slots[n];
            // A slot that a lesson glows round stays whole over whatever passes behind it.
            if (isPointedAt(n)) continue;
            std::vector<Echo::Pane> panes = slot->facePanes();
            for (std::size_t i = 0; i < panes.size(); ++i) {
                // Of the slot in hand, its face, the first of its panes, fades as a whole to
                // enemies instead; and the gun that it shows lies over it whole, rim and all,
                // rather than sit in its ring as a second picture of the slot's.
                if (slot->isInHand() && i == 0) {
                    all.toTheHand.push_back(withoutPlates(slot->wholeRound()));
                    continue;
                }
                Echo::Pane window = withoutPlates(std::move(panes[i]));
                all.toEnemies.push_back(window);
                all.toTheHand.push_back(std::move(window));
            }
        }
        // A brace runs into the round it holds.
        return GlassWindows{panes::divided(std::move(all.toTheHand)),
                            panes::divided(std::move(all.toEnemies))};
    });
    return to == GivesWayTo::TheHand ? windows.toTheHand : windows.toEnemies;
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
}

void PanelWidget::endPanelTask() {
    m_hud->end();
    for (WeaponSlot* slot : m_slots) slot->setWeapon(weapon::kNone);
    setVisible(false);
}

void PanelWidget::showFadingIn(float delaySeconds, float seconds) {
    setVisible(true);
    SubtreeFade(*this, SubtreeFade::Top::Stays, 0).fadeTo(seconds, 1, delaySeconds);
    // A sign that gave way, or came back, while its fade ran would end at the opacity it had
    // before, and stay there half seen: the signs keep as they are until the fade is over.
    m_hud->holdGivingWay(delaySeconds + seconds);
}

void PanelWidget::triggerWeapon() {
    for (const WeaponType type : controls::kSlotTypes) slot(type).setWeapon(arsenal().slot(type));
    fitSlotsToHand();
}

void PanelWidget::fitSlotsToHand() {
    const WeaponId inHand = m_board.hero().getCurrWeapon();
    for (WeaponSlot* slot : m_slots) slot->fitToHand(inHand);
    for (const WeaponType type : controls::kSlotTypes) {
        if (const std::optional<WeaponType> holder = controls::holderOf(type))
            slot(type).braceTo(slot(*holder));
    }
}

void PanelWidget::addAssistWeapon(WeaponId id) {
    WeaponSlot& assist = slot(WeaponType::Assist);
    assist.setWeapon(id);
    fitSlotsToHand();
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
    // The hero has changed weapons.
    fitSlotsToHand();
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
