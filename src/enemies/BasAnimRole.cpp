#include "enemies/BasAnimRole.h"

#include <algorithm>

#include "core/Resources.h"
#include "core/Shapes.h"
#include "core/SoundMgr.h"
#include "data/GameTypeTable.h"
#include "engine/action/Actions.h"
#include "engine/base/Strings.h"
#include "engine/drawing/Echo.h"

using namespace engine;

namespace {

constexpr int kMapHeight = 550;
constexpr int kLifeBarZ = 20;
/// A boss's bar: over every figure, the bosses in the air included, who draw over those on the
/// water; level with the goo on the glass, and so over it or under it as the one or the other
/// came on first.
constexpr int kBossLifeBarZ = 24;
constexpr int kBubbleZ = 10;
/// Between a bubble and what it must keep clear of.
constexpr float kBubbleGap = 4;
/// How far a lowered bubble steps aside at most, so that it sits beside the head, not on it.
constexpr float kBubbleStepAside = 32;
/// A bubble pops up a little larger than it rests.
constexpr float kBubblePop = 1.3f;
/// The middle of the bubble's round part, above its tail, where the words go.
constexpr Point kBubbleWords{64, 63};
/// Over the roles on the water, and over the bosses that fly above them, at 21 and their row's
/// rank.
constexpr int kBubbleAgainZ = 24;

std::vector<Echo::Pane> paneOf(const Rect& box) {
    return {panes::ofBox(box)};
}

/// How far up the box must move to be clear of the covered parts: down from those in the upper half
/// of the view, up from those in the lower. A move may bring it against another part, so it tries
/// again.
float shiftClearOf(Rect box, const std::vector<Rect>& covered, float middle) {
    float shift = 0;
    for (size_t pass = 0; pass <= covered.size(); ++pass) {
        bool moved = false;
        for (const Rect& part : covered) {
            if (!part.intersects(box)) continue;
            const float up = part.center().y > middle ? part.bottom() - kBubbleGap - box.top()
                                                      : part.top() + kBubbleGap - box.bottom();
            box.origin.y += up;
            shift += up;
            moved = true;
        }
        if (!moved) break;
    }
    return shift;
}

}  // namespace

BasAnimRole::BasAnimRole(BattleField& field, const RoleTraits& traits)
    : m_field(field), m_traits(traits) {
    setFrame("roleproxy.png");
}

void BasAnimRole::setUpAs(NpcKind kind, std::string looks) {
    m_looks = std::move(looks);
    initById(kind);
}

void BasAnimRole::initById(NpcKind kind) {
    // Without a record it must still come on, or its gate could never end.
    static const NpcData kWithoutRecord{.life = 1, .speed = 60};

    m_animId = kind;
    const NpcData* record = m_field.getNpcDataByName(concat("npc", kind));
    m_npcData = record ? *record : kWithoutRecord;
    const float lifeRate = m_traits.scalesWithGate ? m_field.getNpcHpRateByGate() : 1;
    setHp(std::max(0, static_cast<int>(m_npcData.life * double{lifeRate})));
    setRunSpeed({m_npcData.speed, 0});
    if (const NpcData* boat = m_field.getNpcDataByName("boat")) m_boatHp = boat->life;
}

void BasAnimRole::clearAll() {
    cleanUp();
    for (Node* node : std::exchange(m_leftBehind, {})) {
        if (node) node->removeFromParent();
    }
}

int BasAnimRole::depthAt(Point position) const {
    // Damaged numbers can fling a role far off the map; its order there must still fit an int.
    constexpr float kFarthest = 1e6f;
    return static_cast<int>(std::clamp(kMapHeight - position.y, -kFarthest, kFarthest));
}

void BasAnimRole::setPosition(Point position) {
    Sprite::setPosition(position);
    setZOrder(depthAt(position));
    if (LifeBar* bar = m_lifeBar; bar && isLive()) bar->setPosition(lifeBarPlace(position));
    // A taunt stays in the open as its role walks on, and reads the right way round whichever way
    // the role has turned.
    if (Sprite* bubble = m_bubble) {
        keepInTheOpen(*bubble);
        for (Node* words : bubble->children()) words->setMirrored(isMirrored());
    }
}

void BasAnimRole::setOpacity(int opacity) {
    Sprite::setOpacity(opacity);
    for (Node* part : children()) setFigureOpacity(*part, opacity);
}

void BasAnimRole::setFigureLook(Look look) {
    m_figureLook = std::move(look);
    for (BasAnimSprite* part : m_parts) wear(*part);
}

void BasAnimRole::wear(BasAnimSprite& part) const {
    part.setColor(m_figureLook.tint);
    part.setShader(m_figureLook.shader);
}

void BasAnimRole::setFigureOpacity(Node& part, int opacity) {
    if (part.tag() != kNoTag) return;
    part.setOpacity(opacity);
    for (Node* child : part.children()) setFigureOpacity(*child, opacity);
}

// Parts

BasAnimSprite* BasAnimRole::attach(Node& to, const std::string& animation, Point at, int z) {
    BasAnimSprite* part = to.addChild(loopingSprite(animation), z);
    part->setPosition(&to == this ? at + m_figureShift : at);
    return part;
}

void BasAnimRole::shiftFigure(Point shift) {
    for (Node* part : children()) part->setPosition(part->position() + shift - m_figureShift);
    m_figureShift = shift;
}

BasAnimSprite* BasAnimRole::addPart(const std::string& animation, Point at, int z) {
    BasAnimSprite* part = m_parts.emplace_back(attach(*this, animation, at, z));
    wear(*part);
    return part;
}

void BasAnimRole::swapPart(Part& part, const std::string& animation, Point shift) {
    const Part old = part;
    removePart(part);
    part = addPart(animation, old->position() - m_figureShift + shift, old->zOrder());
    part->setScale(old->scaleX());
    // A bar on the outline goes with it to the top of the new picture, which may stand higher or
    // lower than the old one.
    if (m_traits.lifeBarOnOutline && part == topPart() && isLive()) placeLifeBar();
}

void BasAnimRole::removePart(Part& part) {
    if (!part) return;
    removeAnim(part);
    part->removeFromParent();
    part = nullptr;
}

void BasAnimRole::removeAnim(BasAnimSprite* part) {
    std::erase(m_parts, part);
}

void BasAnimRole::startAllAnim() {
    for (BasAnimSprite* part : {m_head, m_body, m_boat, m_gold, m_spray}) {
        if (part) part->playInLoop(kForever);
    }
}

void BasAnimRole::setAdrift(BasAnimSprite& part, int z) {
    const Point place = toMap(part.worldPosition());
    removeAnim(&part);
    m_leftBehind.emplace_back(&part);
    m_field.getBoardBatchNode()->addChild(&part, z);
    part.setPosition(place);
}

Rect BasAnimRole::partsOutline() const {
    if (m_parts.empty()) return {};
    Rect outline = m_parts.front()->boundingBox();
    for (const Part& part : m_parts) outline = getMergeRect(outline, part->boundingBox());
    return outline;
}

Point BasAnimRole::worldPointOf(const Node& part, Point fractions) {
    return part.toWorld(part.contentSize().at(fractions.x, fractions.y));
}

// Damage

void BasAnimRole::hurt(int damage, void (BasAnimRole::*wound)()) {
    const bool survived = BasRoleAttr::getHurt(damage);
    if (lostHalfHp()) (this->*wound)();
    if (survived) return showLifeShow(kLifeShowSeconds);
    die(Death::ForHp);
}

void BasAnimRole::hurtBody(int damage) {
    hurt(damage, &BasAnimRole::changeBody);
}

void BasAnimRole::hurtHead(int damage) {
    hurt(damage, &BasAnimRole::changeHead);
}

void BasAnimRole::hurtBoat(int damage) {
    m_boatHp -= damage;
    if (m_boatHp < 0) die(Death::ForBoat);
}

void BasAnimRole::hurtByBomb(int damage) {
    const bool survived = BasRoleAttr::getHurt(damage);
    if (m_boat) m_boatHp -= damage;
    if (!survived || (m_boat && m_boatHp < 0)) die(Death::ForBomb);
}

void BasAnimRole::hurtRiderByBomb(int damage) {
    if (BasRoleAttr::getHurt(damage)) return showLifeShow(kLifeShowSeconds);
    die(Death::ForBomb);
}

void BasAnimRole::onKilled() {
    removeChildByTag(kBubbleTag);
    for (BasAnimSprite* part : {m_body, m_head}) {
        if (part) part->removeChildByTag(kLightningTag);
    }
    hideLifeShow();
}

void BasAnimRole::die(Death death) {
    if (isLive()) setDead();
    onKilled();
    switch (death) {
        case Death::ForHp: return dieForHp();
        case Death::ForBoat: return dieForBoat();
        case Death::ForBomb: return dieForBomb();
    }
}

Rect BasAnimRole::shownFigure() const {
    std::optional<Rect> figure;
    if (!isVisible()) return shownBox(*this);
    for (const Node* part : children()) {
        const Rect box = shownBox(*part);
        if (!part->isVisible() || box.size.width <= 0 || box.size.height <= 0) continue;
        figure = figure ? getMergeRect(*figure, box) : box;
    }
    return figure.value_or(shownBox(*this));
}

// The life bar and the bubble

void BasAnimRole::showLifeShow(float seconds) {
    if (!m_lifeBar) {
        m_lifeBar = leaveOnMap(make<LifeBar>(m_traits.lifeBarOnOutline),
                               m_traits.lifeBarOnOutline ? kBossLifeBarZ : kLifeBarZ);
        m_lifeBar->setScale(m_traits.lifeBarScale);
    }
    placeLifeBar();
    m_lifeBar->show(getHpRate(), seconds);
}

void BasAnimRole::hideLifeShow() {
    LifeBar* bar = m_lifeBar;
    if (!bar) return;
    if (isLive()) return bar->hide();
    bar->showEmpty();
}

void BasAnimRole::placeLifeBar() {
    if (!m_lifeBar) return;
    Point top = toMap(topPart() ? topOf(*topPart()) : toWorld({0, 100}));
    // On the outline it stands on the figure rather than across its edge.
    if (m_traits.lifeBarOnOutline) top.y += m_lifeBar->boxAt(top).size.height / 2;
    m_lifeOffset = top - position();
    m_lifeBar->setPosition(lifeBarPlace(position()));
}

Point BasAnimRole::topOf(const BasAnimSprite& part) const {
    const std::vector<Point> ink =
        m_traits.lifeBarOnOutline ? part.inkOutline() : std::vector<Point>{};
    if (ink.empty()) return worldPointOf(part, anchor::kTop);
    const Rect drawn = boundsOf(ink);
    return {drawn.center().x, drawn.top()};
}

const LifeBar* BasAnimRole::shownLifeBar() const {
    const LifeBar* bar = m_lifeBar;
    return bar && bar->isVisible() && isLive() ? bar : nullptr;
}

std::vector<Node*> BasAnimRole::shownTauntWords() const {
    const Sprite* bubble = m_bubble;
    if (!bubble || !bubble->isVisible()) return {};
    return bubble->children();
}

std::optional<Rect> BasAnimRole::lifeBarBox() const {
    const LifeBar* bar = m_lifeBar;
    if (!bar || !bar->isShown() || !isLive()) return std::nullopt;
    return bar->boxAt(inSight(position() + m_lifeOffset));
}

std::optional<Rect> BasAnimRole::tauntBox() const {
    const Sprite* bubble = m_bubble;
    if (!bubble || !bubble->isVisible() || bubble->scaleX() <= 0) return std::nullopt;
    return boundsOf(bubble->worldBox().corners());
}

std::optional<Rect> BasAnimRole::fallenLifeBarBox() const {
    const LifeBar* bar = m_lifeBar;
    if (!bar || !bar->isShown() || isLive()) return std::nullopt;
    return bar->boxAt(bar->position());
}

void BasAnimRole::tuckLifeBar(bool tucked) {
    if (LifeBar* bar = m_lifeBar) bar->setTucked(tucked);
}

void BasAnimRole::moveLifeBar(Point by) {
    if (by == m_lifeMove) return;
    m_lifeMove = by;
    if (LifeBar* bar = m_lifeBar; bar && isLive()) bar->setPosition(lifeBarPlace(position()));
}

Point BasAnimRole::lifeBarPlace(Point position) const {
    return inSight(position + m_lifeOffset) + m_lifeMove;
}

Point BasAnimRole::inSight(Point bar) const {
    // A boss at the edge of the view, or a role coming in past it, keeps its whole bar in sight,
    // a boss's with some air at the edge.
    const float air = m_traits.lifeBarOnOutline ? LifeBar::kAirAtTheEdge : 0;
    return keptAcross(bar, m_lifeBar ? 2 * (m_lifeBar->halfWidth() + air) : 0,
                      m_field.getVisibleRect());
}

void BasAnimRole::keepInTheOpen(Sprite& bubble) const {
    // The enemy book's figures have no map.
    const Node* field = m_field.getBoardBgNode();
    const BasAnimSprite* speaker = topPart();
    if (!field || !speaker) return;
    const Node& map = *field;
    const auto inMap = [&map](Point world) { return map.toLocal(world); };
    // Each time from over the head, so that a bubble moved aside at the window's edge or under the
    // HUD comes back to its speaker as the role walks on.
    bubble.setPosition(bubbleHome(*speaker));
    // Measured as large as it pops up.
    const float scale = bubble.scaleX();
    bubble.setScale(kBubblePop);
    Rect box = boundsOf(bubble.worldBox().corners(), inMap);
    bubble.setScale(scale);
    // Within the window's sides first, then off what covers it.
    const Rect view = m_field.getVisibleRect();
    const float across =
        std::max(view.left() - box.left(), std::min(0.0f, view.right() - box.right()));
    box.origin.x += across;
    const float shift = shiftClearOf(box, m_field.getCoveredRects(), view.center().y);
    if (shift != 0 || across != 0) {
        // A lowered bubble steps away from the head, which lies behind its tail: to the right of
        // a role facing ahead, to the left of one that has turned.
        const bool turned = isMirrored();
        const float room =
            std::max(turned ? box.left() - view.left() : view.right() - box.right(), 0.0f);
        const float aside = std::min({std::max(-shift, 0.0f), kBubbleStepAside, room});
        const Point anchor = map.toLocal(toWorld(bubble.position())) +
                             Point{across + (turned ? -aside : aside), shift};
        bubble.setPosition(toLocal(map.toWorld(anchor)));
    }
    pointTheTail(bubble, *speaker);
}

Point BasAnimRole::bubbleHome(const BasAnimSprite& speaker) {
    return speaker.toParentTransform().apply(speaker.contentSize().at(1, 1) - Point{32, 0});
}

void BasAnimRole::pointTheTail(Sprite& bubble, const BasAnimSprite& speaker) {
    // The picture's tail leaves from its lower left corner, right for a bubble over the head. One
    // that has had to move below the head or past it turns the picture so that the tail still
    // leaves towards the speaker; the words stay upright in the round part.
    const Point head = speaker.toParentTransform().apply(speaker.contentSize().at(0.5f, 0.5f));
    const Size size = bubble.contentSize();
    // As it rests: it is placed by its lower left corner.
    const Point middle = bubble.position() + size.at(0.5f, 0.5f);
    const bool tailUp = head.y > middle.y;
    bubble.setFlipX(head.x > middle.x);
    bubble.setFlipY(tailUp);
    for (Node* words : bubble.children()) {
        words->setPosition(
            {kBubbleWords.x, tailUp ? size.height - kBubbleWords.y : kBubbleWords.y});
    }
}

void BasAnimRole::showVorgleWord(int word, float seconds) {
    const BasAnimSprite* speaker = topPart();
    if (!speaker || !gameTypes::rowOf(m_field.getGameType()).enemiesTalk) return;
    if (word < 1 || word > sounds::kChineseBubbleVoice.count) return;
    playEffect(isChinese() ? sounds::kChineseBubbleVoice[word - 1] : sounds::kBubbleVoice.any());

    Sprite* bubble = addChild(Sprite::fromFrame("wordbg.png"), kBubbleZ, kBubbleTag);
    m_bubble = bubble;
    bubble->setAnchorPoint(anchor::kBottomLeft);
    bubble->setPosition(bubbleHome(*speaker));
    bubble->setScale(0);
    // A role that has just been made is not yet where it enters, so the bubble finds its place as
    // it pops up.
    bubble->run(sequence(delay(1), call([this, bubble] { keepInTheOpen(*bubble); }),
                         scaleTo(0.2f, kBubblePop), scaleTo(0.15f, 1), delay(seconds),
                         fadeOut(0.5f), removeSelf()));

    Sprite* words = bubble->addChild(localizedSprite(concat("npcword", word)));
    words->setPosition(kBubbleWords);
    words->run(sequence(delay(1.35f + seconds), fadeOut(0.5f)));
    drawTheBubbleOverPassers();
}

void BasAnimRole::drawTheBubbleOverPassers() {
    if (m_bubbleAgain || !m_field.getBoardBgNode()) return;
    // The frame over the passers, solid, and then the words over it.
    auto* frame = leaveOnMap(make<Echo>(), kBubbleAgainZ);
    frame->setWindows([this] {
        const Sprite* bubble = m_bubble;
        return bubble && bubblePassedOverNow() ? paneOf(bubble->worldBox())
                                               : std::vector<Echo::Pane>{};
    });
    frame->setSources([this](const std::vector<Rect>& /*windows*/) {
        Sprite* bubble = m_bubble;
        return std::vector<Echo::Source>{{bubble, bubble->worldBox()}};
    });
    auto* words = leaveOnMap(make<Echo>(), kBubbleAgainZ);
    words->setWindows([this] {
        const Sprite* bubble = m_bubble;
        return bubble && bubblePassedOverNow() ? paneOf(bubble->worldBox())
                                               : std::vector<Echo::Pane>{};
    });
    words->setSources([this](const std::vector<Rect>& /*windows*/) {
        std::vector<Echo::Source> words;
        for (Node* line : m_bubble->children()) words.push_back({line, line->worldBox()});
        return words;
    });
    m_bubbleAgain = frame;
}

bool BasAnimRole::bubblePassedOverNow() const {
    return m_bubblePassed.get([this] { return bubblePassedOver(); });
}

bool BasAnimRole::bubblePassedOver() const {
    const Sprite* bubble = m_bubble;
    const Node* water = parent();
    if (!bubble || !water || !bubble->isVisible()) return false;
    const Rect box = bubble->worldBox();
    // The water's children in the order they are drawn: those after the role pass over it.
    const std::vector<Node*> onWater = water->children();
    const auto after = std::ranges::find(onWater, this);
    if (after == onWater.end()) return false;
    const auto over = [&box](const Node* other) {
        return other->isVisible() && shownBox(*other).intersects(box);
    };
    if (std::any_of(std::next(after), onWater.end(), over)) return true;
    // A boss that flies is drawn over all on the water.
    const Node* map = m_field.getBoardBgNode();
    return map && map != water && std::ranges::any_of(map->children(), [&over](const Node* other) {
               return dynamic_cast<const BasAnimRole*>(other) && over(other);
           });
}
