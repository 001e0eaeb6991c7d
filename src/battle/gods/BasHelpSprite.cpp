#include "battle/gods/BasHelpSprite.h"

#include "battle/BattleMap.h"
#include "battle/hud/SeeThrough.h"
#include "core/Resources.h"
#include "core/Shapes.h"
#include "engine/action/Actions.h"
#include "engine/base/Strings.h"

using namespace engine;

namespace {

constexpr float kSeatHeight = 10;
constexpr Point kDrop{0, 300};
/// The evil god is in his ring meanwhile.
constexpr float kEvilAwaySeconds = 3;
/// The likeness shares the enemies' z and comes after them, so it draws over every one of them.
/// Their life bars share it too, and are made as an enemy is first hurt: the likeness is made as
/// the god takes his seat, before any of them, so that every bar draws over it.
constexpr int kLikenessZ = mapZ::kRoles;
/// Enough of the god to make him out, little enough to keep the enemies over him clear. Where
/// nothing covers him, the likeness lies on the god himself and changes nothing.
constexpr int kLikenessOpacity = 130;

struct Pose {
    const char* name;
    /// Along the seat, as a share of its width.
    float place;
    float waitAnchorX;
    Point attackAnchor;
    Point strikePoint;
    float attackHeight = kSeatHeight;
};
/// By `GodKind`.
constexpr Pose kPoses[] = {
    {"fire", 0.5f, 0.5f, {0.51f, 0.19f}, {44, 50}},
    {"light", 0.5f, 0.55f, {0.51f, 0.055f}, {68, 68}},
    {"tree", 0.45f, 0.5f, {0.52f, 0.205f}, {55, 30}},
    {"frost", 0.5f, 0.6f, {0.535f, 0.02f}, {35, 70}},
    {"evil", 0.5f, 0.5f, {0.5f, 0}, {}, 18},
};

const Pose& poseOf(GodKind kind) {
    return kPoses[static_cast<int>(kind)];
}

/// Where that part of the node's space lies in the world.
Rect inTheWorld(const Node& node, const Rect& place) {
    return boundsOf(place.corners(), [&node](Point at) { return node.toWorld(at); });
}

}  // namespace

BasHelpSprite::BasHelpSprite(HelpSpriteDef god, CallBackDef<GodKind, Point> onStrike)
    : m_kind(god.type), m_onStrike(std::move(onStrike)), m_cdTime(god.getCurrCdTime()) {
    setFrame("god_sit.png");
    const Pose& pose = poseOf(m_kind);
    const float x = pose.place * contentSize().width;

    m_waitSprite = put(*this, loopingSprite(concat(pose.name, "_god_wait")), {x, kSeatHeight});
    m_waitSprite->setAnchorPoint({pose.waitAnchorX, 0});
    dropOntoSeat(kDropWait);

    m_attackSprite =
        put(*this, animSprite(concat(pose.name, "_god_attack")), {x, pose.attackHeight});
    m_attackSprite->setAnchorPoint(pose.attackAnchor);
    m_attackSprite->setVisible(false);
    m_attackSprite->setAnimFinishCB({this, &BasHelpSprite::onAttackFinished});
}

void BasHelpSprite::dropOntoSeat(float wait) {
    m_waitSprite->setVisible(true);
    m_waitSprite->setPosition(m_waitSprite->position() + kDrop);
    m_waitSprite->run(sequence(delay(wait), moveBy(kDropSeconds, -kDrop)));
}

const BasAnimSprite* BasHelpSprite::shownFigure() const {
    for (const BasAnimSprite* figure : {m_waitSprite, m_attackSprite}) {
        if (figure->isVisible() && figure->frame()) return figure;
    }
    return nullptr;
}

void BasHelpSprite::prepareLikeness() {
    if (m_likeness || !parent()) return;
    m_likeness = parent()->addChild(make<Sprite>(), kLikenessZ);
    m_likeness->setOpacity(kLikenessOpacity);
    m_likeness->setVisible(false);
}

void BasHelpSprite::showThrough(const std::vector<Rect>& enemies,
                                const std::vector<panes::Pane>& bosses) {
    const BasAnimSprite* figure = shownFigure();
    const Rect drawn = figure ? inTheWorld(*figure, figure->drawnPlace()) : Rect{};
    const bool covered = figure && seeThrough::coversAny(drawn, enemies);
    const panes::Pane god = panes::ofBox(drawn);
    const bool underABoss = covered && std::ranges::any_of(bosses, [&god](const panes::Pane& boss) {
                                return panes::areaOf(panes::common(boss, god)) >=
                                       seeThrough::kLeastCover * seeThrough::kLeastCover;
                            });
    if (!covered || underABoss) {
        if (Sprite* likeness = m_likeness) likeness->setVisible(false);
        return;
    }
    if (!m_likeness) return;
    Sprite& likeness = *m_likeness;
    likeness.setVisible(true);
    likeness.setFrame(figure->frame());
    likeness.setAnchorPoint(figure->anchorPoint());
    likeness.setPosition(parent()->toLocal(figure->toWorld(figure->anchorOffset())));
}

std::array<Rect, 2> BasHelpSprite::figureBoxes() const {
    // What the seat and the figure draw, each apart and without the margins of their frames: one
    // box round both would take in the empty air beside the figure and above the seat.
    return {frame() ? inTheWorld(*this, frame()->place) : worldBox(),
            inTheWorld(*m_waitSprite, m_waitSprite->drawnPlace())};
}

void BasHelpSprite::updateHelp(float seconds) {
    if (m_kind == GodKind::Evil && !m_waitSprite->isVisible()) return;
    m_cdTimer += seconds;
    if (m_cdTimer < m_cdTime) return;
    m_cdTimer -= m_cdTime;
    attack();
}

void BasHelpSprite::attack() {
    m_waitSprite->setVisible(false);
    m_attackSprite->setVisible(true);
    m_attackSprite->playInLoop(1);
    const auto strike = [this] {
        m_onStrike(m_kind, parent()->toLocal(m_attackSprite->toWorld(poseOf(m_kind).strikePoint)));
    };
    run(sequence(delay(m_attackSprite->getOnceLoopTime() / 2), call(strike)));
}

void BasHelpSprite::onAttackFinished() {
    m_attackSprite->setVisible(false);
    if (m_kind == GodKind::Evil) {
        run(sequence(delay(kEvilAwaySeconds), call([this] { dropOntoSeat(0); })));
    } else {
        m_waitSprite->setVisible(true);
    }
}
