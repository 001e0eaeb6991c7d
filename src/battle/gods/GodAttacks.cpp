#include "battle/gods/GodAttacks.h"

#include "battle/NpcMgr.h"
#include "battle/hero/Bombs.h"
#include "battle/hero/Fires.h"
#include "battle/hero/KillEffects.h"
#include "core/Resources.h"
#include "core/SoundMgr.h"
#include "data/HelpSpriteInfo.h"
#include "enemies/Chance.h"
#include "engine/action/Actions.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

constexpr float kHighestFire = 300;
constexpr float kWindPullInterval = 0.2f;
constexpr float kLongBoltPiece = 128;
constexpr float kShortBoltPiece = 64;
constexpr int kGhostOpacity = 200;
/// Up from the bottom edge, far enough to clear the weapon slots in a narrow window.
constexpr float kLightWordsRise = 200;
/// A god's call settles this high in the middle of the view, whatever the target, and rises into
/// the open sky between the top signs: lower, it would cover the weapon slots and the gun hand.
constexpr float kCallHeight = 325;
/// Seconds from one god's call to the next when two gods strike together. The earlier call is then
/// all but faded out, and the later one's words, which come in huge and clear as glass, only take
/// colour once it has gone.
constexpr double kCallTurn = 1.8;
/// How quickly the light god's words, still fading, leave when a call lands.
constexpr float kMakeWaySeconds = 0.2f;

HelpSpriteDef defOf(GodKind god) {
    return HelpSpriteInfo::getInstance()->getHelpDef(god);
}

}  // namespace

void GodAttacks::strike(GodKind god, Point from) {
    if (isBoardPaused() && god != GodKind::Evil) return;
    switch (god) {
        case GodKind::Fire: return throwFire(from);
        case GodKind::Light: return castLightning(from);
        case GodKind::Tree: return sendWind(from);
        case GodKind::Frost: return throwFrost(from);
        case GodKind::Evil: return openRing();
        case GodKind::None: return;
    }
}

void GodAttacks::reset() {
    m_nextCallAt = 0;
}

// Both calls settle on one spot, so a call that comes while another is still settling waits for
// its turn. Only the words wait: the attack has already struck. The light god's words rise from
// below and take their turn as well; whatever is left of them goes at once when a call lands,
// so that the view never reads two gods' names.
double GodAttacks::takeTurn() {
    // The game's own time, counted in the steps that the actions take.
    const double now = static_cast<double>(director().stepCount()) * kStepSeconds;
    const double wait = std::max(0.0, m_nextCallAt - now);
    m_nextCallAt = now + wait + kCallTurn;
    return wait;
}

void GodAttacks::addTriggerEffect(const std::string& stem) {
    const auto wait = static_cast<float>(takeTurn());
    m_killEffects.showBanner(stem, {view().center().x, kCallHeight}, false,
                             {.seconds = 1.2f, .rise = 120}, wait);
    after(wait, [this] {
        // Words still waiting for their own turn, after this call, stay.
        Node* words = m_lightWords;
        if (!words || !words->isVisible()) return;
        words->stopAllActions();
        for (Node* glow : words->children()) glow->stopAllActions();
        words->run(sequence(fadeOut(kMakeWaySeconds), removeSelf()));
    });
}

// Fire and frost

void GodAttacks::throwFire(Point from) {
    const std::optional<Point> enemy = enemies().getNearestPosByX(from.x);
    if (!enemy) return;
    const Point target{enemy->x, std::min(enemy->y, kHighestFire)};
    playEffect(SoundId::FireGod);
    lob("weaponicon33big.png", from, target, from.x, [this, target] {
        playThrottled(SoundId::Fire);
        // Where a boss stands in it, she shows through the flames that do nothing to her.
        m_fires.addBombFire(target, Fires::kMagicSeconds, enemies().fireproofBoxes());
    });
    addTriggerEffect("firetxt");
}

void GodAttacks::throwFrost(Point from) {
    const std::optional<Point> target = enemies().getNearestPosByX(from.x);
    if (!target) return;
    playEffect(SoundId::FrostGod);
    lob("weaponicon36big.png", from, *target, target->x,
        [this, target] { m_bombs.onBombReachedDest(weapon::kSnowGlobe, *target); });
    addTriggerEffect("frosttxt");
}

void GodAttacks::lob(const char* picture, Point from, Point to, float peakX,
                     std::function<void()> onLanding) {
    const float seconds = std::clamp(0.004f * distance(from, to), 0.7f, 1.2f);
    Node* bomb = put(map(), Sprite::fromFrame(picture), from, mapZ::kUnderWater);
    bomb->setScale(0.1f);
    bomb->run(repeatForever(rotateBy(2, firstPlusRandomBelow(180, 180))));
    bomb->run(sequence(
        together(bezierTo(seconds, {(from.x + to.x) / 2, from.y + 400}, {peakX, to.y + 600}, to),
                 scaleTo(seconds, 0.25f)),
        call(std::move(onLanding)), removeSelf()));
}

// The whirlwind

void GodAttacks::sendWind(Point from) {
    playEffect(SoundId::TreeGod);
    const int leftmost = std::max(from.x - 250, view().left() + 200);
    const int rightmost = std::min(from.x + 250, view().right() - 200);
    const Point target{firstPlusRandomBelow(leftmost, rightmost - leftmost),
                       firstPlusRandomBelow(100, 250)};

    Node* wind = putOnWater(loopingSprite("god_wind1"), from);
    wind->setAnchorPoint({0.5f, 0.2f});
    wind->setOpacity(kGhostOpacity);
    wind->setScale(0.1f);
    const Point first = from + Point{firstPlusRandomBelow(-200, 400), -randomBelow(50)};
    const Point second =
        target + Point{firstPlusRandomBelow(-200, 400), firstPlusRandomBelow(-100, 200)};
    const float seconds = 0.02f * distance(from, target);
    wind->run(sequence(together(bezierTo(seconds, first, second, target), scaleTo(seconds, 1.5f)),
                       call([this, wind] { onWindMoveFinished(*wind); })));
    addTriggerEffect("treetxt");
}

void GodAttacks::onWindMoveFinished(Node& wind) {
    const Point at = wind.position();
    wind.setOpacity(kOpaque);
    wind.setZOrder(depthAt(at));
    wind.schedule("pull", {.interval = kWindPullInterval},
                  [at] { enemies().checkTreeWindAttract(at, defOf(GodKind::Tree).power()); });
    wind.run(sequence(delay(4), fadeOut(0.5f), removeSelf()));
}

// Lightning

void GodAttacks::castLightning(Point from) {
    const std::vector<Point> targets =
        enemies().getNearestPosByXY(from, defOf(GodKind::Light).getLightCurrNpcNum());
    if (targets.empty()) return;
    playEffect(sounds::kThunder.any());
    for (const Point target : targets) addBolt(from, target);
    addLightTriggerEffect();
}

// A bolt is laid from long pieces and perhaps a short one, which light up one after the other.
void GodAttacks::addBolt(Point from, Point to) {
    const float length = distance(from, to);
    const int longPieces = static_cast<int>(length / kLongBoltPiece);
    const bool shortPiece = longPieces == 0 || std::fmod(length, kLongBoltPiece) >= kShortBoltPiece;

    Node* bolt = put(map(), make<Node>(), from, mapZ::kUnderWater);
    bolt->setRotation(-(to - from).angle());
    float reach = 0;
    float seconds = 0;
    for (int i = 0; i < longPieces + shortPiece; ++i) {
        const bool isLong = i < longPieces;
        Node* piece =
            put(*bolt, loopingSprite(isLong ? "light_effect2" : "light_effect3"), {reach, 0});
        piece->setAnchorPoint(anchor::kLeft);
        reach += isLong ? kLongBoltPiece : kShortBoltPiece;
        seconds = 0.1f + 0.05f * i;
        piece->run(sequence(fadeIn(seconds), fadeOut(0.3f)));
    }
    const Point end = bolt->toParentTransform().apply(Point{reach, 0});
    bolt->run(sequence(delay(seconds), call([this, end] { onLightShowFinished(end); }), delay(0.3f),
                       removeSelf()));
}

void GodAttacks::onLightShowFinished(Point end) {
    BasAnimSprite* spark = put(map(), oneShotSprite("light_effect4"), end, mapZ::kMagic);
    after(spark->getOnceLoopTime() / 2, [area = spark->boundingBox()] {
        enemies().getHelpSpriteElectric(area, static_cast<int>(defOf(GodKind::Light).power()));
    });
}

void GodAttacks::addLightTriggerEffect() {
    const auto wait = static_cast<float>(takeTurn());
    Node* words = putInAir(localizedSprite("electrictxt"), kMapSize.at(0.5f, 0), heroZ::kCrosshair);
    words->setAnchorPoint(anchor::kTop);
    words->setVisible(false);
    words->run(sequence(delay(wait), call([words] { words->setVisible(true); }),
                        moveBy(0.5f, {0, kLightWordsRise}), fadeOut(2.5f), removeSelf()));

    Node* glow = put(*words, Sprite::fromFrame("godtxtfg.png"), words->contentSize().center());
    glow->setScale(2);
    glow->setOpacity(150);
    glow->run(sequence(delay(wait + 0.5f), fadeOut(2.5f)));
    m_lightWords = words;
}

// The ring

void GodAttacks::openRing() {
    playEffect(SoundId::EvilGod);
    const Point at{view().left() + firstPlusRandomBelow(50, view().size.width - 350),
                   firstPlusRandomBelow(100, 200)};
    BasAnimSprite* ring = put(map(), animSprite("evil_attack"), at, mapZ::kMagic);
    ring->setOpacity(kGhostOpacity);
    addTriggerEffect("eviltxt");

    const Point throne{ring->contentSize().width / 2, 110};
    Node* god = put(*ring, loopingSprite("evil_god_wait"), throne + Point{0, 400});
    god->setAnchorPoint(anchor::kBottom);
    god->setOpacity(kGhostOpacity);
    god->setScale(10);
    god->run(sequence(together(moveTo(0.3f, throne), scaleTo(0.3f, 1)),
                      call([=, this] { addEvilReached(*ring, *god); })));
}

void GodAttacks::addEvilReached(BasAnimSprite& ring, Node& god) {
    const auto close = [&ring, &god] {
        ring.run(sequence(fadeOut(0.5f), removeSelf()));
        god.run(fadeOut(0.2f));
    };
    ring.setAnimFinishCB({this, close});
    ring.playInLoop(2);
    god.run(repeatForever(sequence(moveBy(0.5f, {0, 8}), moveBy(0.5f, {0, -8}))));
    put(ring, oneShotSprite("light_effect4"), {ring.contentSize().width / 2, 180})
        ->run(scaleTo(1, 5));

    Node* skull = put(ring, Sprite::fromFrame("skulleat.png"), ring.contentSize().center());
    skull->setScale(0.1f);
    skull->setOpacity(160);
    skull->run(sequence(together(moveBy(1, {0, 100}), scaleTo(1, 2)),
                        together(moveBy(0.5f, {0, 50}), fadeOut(0.5f), scaleTo(0.5f, 3)),
                        removeSelf()));
    enemies().checkEvilAttract(ring.position());
}
