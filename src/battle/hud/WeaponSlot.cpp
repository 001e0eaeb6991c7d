#include "battle/hud/WeaponSlot.h"

#include <algorithm>
#include <cmath>

#include "battle/BattleMap.h"
#include "battle/hud/ControlLayout.h"
#include "battle/hud/SeeThrough.h"
#include "battle/hud/WoodTag.h"
#include "core/Resources.h"
#include "core/Shapes.h"
#include "data/GateMgr.h"
#include "data/WeaponTable.h"
#include "engine/base/Strings.h"
#include "engine/scene/Director.h"
#include "engine/text/BitmapLabel.h"

using namespace engine;
using namespace uilib;

namespace {

constexpr float kPlateMargin = 7;
constexpr int kBraceZ = -2;
constexpr int kMountZ = -1;
constexpr float kIconScale = 0.65f;
/// How large an idle slot is drawn: its icon still reads, and it leaves more of the play and of the
/// gun in hand in sight. Smaller in a 4:3 view, where the rack takes a larger share of the play.
constexpr float kIdleDrawnWide = 0.7f;
constexpr float kIdleDrawnNarrow = 0.56f;
/// And an empty socket, which is only a marker, but large enough to read as a socket of the rack.
constexpr float kEmptyDrawn = 0.56f;
/// Of the button's half width, the face inside the mount's rim: the wood round the parchment is
/// part of the face, and only the mount's dark ring is left as the rim.
constexpr float kFaceInsideRim = 0.96f;
/// Of the socket's half width, its wooden ring and the shadow under it.
constexpr float kSocketRing = 0.5f;
/// Of the socket's picture's half width, the outer edge of its ring.
constexpr float kSocketRim = 14.5f / 37.5f;
/// Of a filled slot's mount's radius, that of an empty socket's ring, which an arm braced to it
/// reaches into.
constexpr float kSocketDrawn =
    kSocketRim * controls::kSlotSide / 2 * kEmptyDrawn / controls::kSlotMount;

float idleDrawn() {
    return std::lerp(kIdleDrawnWide, kIdleDrawnNarrow, viewNarrowness(16.0f / 9, 4.0f / 3));
}

}  // namespace

WeaponSlot::WeaponSlot(WeaponType type, ClickCB onClick)
    : m_type(type),
      m_button(addChild(pictureButton("weaponhasbg.png", std::move(onClick)), Place().centered())),
      m_socket(addChild(picture("weaponnobg.png"), Place().centered())) {
    setExplicitSize({controls::kSlotSide, controls::kSlotSide});
    m_faceScale = m_button->face()->scaleX();
    m_socket->setScale(kEmptyDrawn);
    m_button->setTouchInCB({this, [this](const Click&) {
                                m_pressed = true;
                                fitToHand(m_inHand);
                            }});
    m_button->setTouchOutCB({this, [this](const Click&) {
                                 m_pressed = false;
                                 fitToHand(m_inHand);
                             }});
    addMount();
    setWeapon(weapon::kNone);
}

void WeaponSlot::braceTo(WeaponSlot& holder) {
    holder.m_holds = this;
    m_holderAside = holder.m_aside;
    braceTo(holder.mountDrawn());
    showBeams();
}

void WeaponSlot::showBeams() {
    m_brace->setVisible(!isEmpty() && !m_aside && !m_holderAside);
    m_socketArm->setVisible(isEmpty() && !m_holderAside);
    // An empty socket hangs on the slot that holds it: without its arm it would float alone on
    // the water, so its picture goes as well, and so does what hangs on it in turn.
    m_socket->node()->setVisible(!m_holderAside);
    if (m_holds) {
        m_holds->m_holderAside = m_aside || (isEmpty() && m_holderAside);
        m_holds->showBeams();
    }
}

void WeaponSlot::braceTo(float holderDrawn) {
    m_holderDrawn = holderDrawn;
    placeBrace();
}

void WeaponSlot::placeBrace() {
    const float length = controls::braceOf(m_type, m_holderDrawn).length;
    m_brace->setScaleX(length / std::max(m_brace->contentSize().width, 1.0f));
    m_socketArm->setScaleX(length / std::max(m_socketArm->contentSize().width, 1.0f));
}

void WeaponSlot::fitToHand(WeaponId inHand) {
    m_inHand = inHand;
    drawAt(isIdle(inHand) && !m_pressed ? idleDrawn() : 1);
}

void WeaponSlot::drawAt(float scale) {
    if (scale == m_drawn) return;
    m_drawn = scale;
    m_button->face()->setScale(m_faceScale * scale);
    m_mount->setScale(scale);
    // Slimmer, as long as ever: it still reaches the mount it is braced to.
    m_brace->setScaleY(scale);
    placeBrace();
    if (m_icon) m_icon->setScale(kIconScale * scale);
    // Onto the top of the smaller round.
    if (m_supply) showSupply();
}

void WeaponSlot::addMount() {
    const Point centre = anchoredSize().center();
    m_brace = put(*this, Sprite::fromFrame("slotbrace.png"), centre, kBraceZ);
    m_brace->setAnchorPoint(anchor::kLeft);
    m_brace->setRotation(-controls::braceOf(m_type).direction.angle());
    m_socketArm = put(*this, Sprite::fromFrame("socketbrace.png"), centre, kBraceZ);
    m_socketArm->setAnchorPoint(anchor::kLeft);
    m_socketArm->setRotation(m_brace->rotation());
    braceTo(1);
    m_mount = put(*this, Sprite::fromFrame("slotmount.png"), centre, kMountZ);
}

void WeaponSlot::setWeapon(WeaponId id) {
    m_weapon = id;
    const bool filled = id != weapon::kNone;
    m_button->setVisible(filled);
    m_socket->setVisible(!filled);
    // An empty slot keeps only its small socket on a slim arm, and leaves the play beneath it in
    // sight.
    showBeams();
    m_mount->setVisible(filled);
    discard(m_icon);
    standAside(false);
    if (!filled) return hideSupply();
    m_icon = put(*m_button, Sprite::fromFrame(GameCoreStatus::getWeaponIcon(id)),
                 m_button->buttonSize().center(), 1);
    m_icon->setScale(kIconScale * m_drawn);
    fitToHand(m_inHand);
}

float WeaponSlot::mountDrawn() const {
    return isEmpty() ? kSocketDrawn : m_drawn;
}

namespace {

/// Of an empty socket shown in this box, the radius of its ring.
float socketRadius(const Rect& socket) {
    return socket.size.width / 2 * kSocketRing;
}

/// In the world, a beam that starts at the middle of a round of this radius, from where it leaves
/// the round: where its edges cross the rim, so that the two barely overlap.
Echo::Pane beamOutside(const Sprite& beam, Point centre, float radius) {
    Echo::Pane pane;
    const std::array<Point, 4> corners = Rect{{}, beam.contentSize()}.corners();
    const Affine toWorld = beam.toWorldTransform();
    for (const Point corner : corners) pane.push_back(toWorld.apply(corner));
    const Point along = toWorld.apply({1, 0}) - toWorld.apply({0, 0});
    const Point ahead = along / std::max(along.length(), 1e-6f);
    const float halfWidth =
        distance(toWorld.apply({0, 0}), toWorld.apply({0, 1})) * beam.contentSize().height / 2;
    const float leaves = std::sqrt(std::max(radius * radius - halfWidth * halfWidth, 0.0f));
    panes::keepWhere(pane, ahead, dot(ahead, centre) + leaves);
    return pane;
}

/// Of a box round a slot's face and mount, the radius of the round that holds them.
float radiusOf(const Rect& whole) {
    return std::max(whole.size.width, whole.size.height) / 2;
}

}  // namespace

std::vector<Echo::Pane> WeaponSlot::facePanes() const {
    if (isEmpty()) {
        // Gone with the slot that holds it, it has nothing there to give way.
        if (!m_socket->node()->isVisible()) return {};
        const Rect socket = m_socket->worldBox();
        std::vector<Echo::Pane> panes{socketRound()};
        if (m_socketArm->isVisible())
            panes.push_back(beamOutside(*m_socketArm, socket.center(), socketRadius(socket)));
        return panes;
    }
    // Standing aside, it has nothing left there to give way.
    if (m_aside) return {};
    if (!m_brace->isVisible()) return {faceRound()};
    const Rect round = wholeBox();
    return {faceRound(), beamOutside(*m_brace, round.center(), radiusOf(round))};
}

Rect WeaponSlot::wholeBox() const {
    return getMergeRect(m_button->face()->worldBox(), m_mount->worldBox());
}

Echo::Pane WeaponSlot::wholeRound() const {
    const Rect round = wholeBox();
    return panes::round(round.center(), radiusOf(round));
}

Echo::Pane WeaponSlot::socketRound() const {
    const Rect socket = m_socket->worldBox();
    return panes::round(socket.center(), socketRadius(socket));
}

Echo::Pane WeaponSlot::faceRound() const {
    const Rect face = m_button->face()->worldBox();
    return panes::round(face.center(), face.size.width / 2 * kFaceInsideRim);
}

void WeaponSlot::standAside(bool aside) {
    if (aside == m_aside) return;
    // Under the finger it comes back whole.
    m_aside = aside && !isEmpty() && !m_pressed;
    m_button->face()->setVisible(!m_aside);
    if (m_icon) m_icon->setVisible(!m_aside);
    m_mount->setVisible(!m_aside && !isEmpty());
    showBeams();
    // Its count goes with the icon, rather than float over what lies behind.
    if (m_supply) m_supply->setVisible(!m_aside);
}

void WeaponSlot::showIcon(bool shown) {
    // Under the finger it comes back.
    if (m_icon) m_icon->setVisible((shown || m_pressed) && !m_aside);
}

std::optional<Rect> WeaponSlot::supplyBox() const {
    if (!m_supply || !m_supply->isVisible() || !isVisible()) return std::nullopt;
    return shownBox(*m_supply);
}

void WeaponSlot::showSupply() {
    hideSupply();
    if (isEmpty()) return;
    const bool counted =
        isStock() || m_type == WeaponType::Assist || weapon::rowOf(m_weapon).countsMagazine;
    if (counted) m_supplyLabel = make<BitmapLabel>(supplyText(), font::kBulletNum);

    Node* icon = isStock() ? make<Node>() : Sprite::fromFrame("bulleticon.png");
    Node* amount = m_supplyLabel;
    if (!counted) amount = Sprite::fromFrame("ulimitbullet.png");
    const float shrunk = (1 - m_drawn) * m_button->buttonSize().height / 2;
    m_supply = m_button->addChild(make<BasNodeDelegateWidgetH2>(icon, amount, 2),
                                  Place().horizontal(0.5f).above(m_button, 2 - shrunk));
    m_button->layout(true);
    // On a plate of its own, which keeps it readable over the gun and the arm.
    woodTag::putBehind(*m_supply, Rect{{}, m_supply->anchoredSize()}, kPlateMargin,
                       woodTag::kHeight, -1);
    m_supply->setVisible(!m_aside);
}

void WeaponSlot::hideSupply() {
    discard(m_supply);
}

void WeaponSlot::updateSupply() {
    // Built anew, so that it stays centred when its width changes.
    if (m_supplyLabel) showSupply();
}

std::string WeaponSlot::supplyText() const {
    if (isStock()) return concat("x", arsenal().getStock(m_weapon));
    const WeaponDef* gun = arsenal().getWeaponById(m_type, m_weapon);
    return gun ? concat(gun->magazine, "/", gun->spare) : "";
}
