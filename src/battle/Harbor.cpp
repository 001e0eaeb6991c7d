/*
 * Puts the treasure ship and the whirlpool on the water once, then shows, hides, flashes or
 * repaints them as the battle asks. The diamond boat comes and goes instead: showFor makes a fresh
 * one for a game type that needs it, and clear() takes it off again with everything else but the
 * two lasting nodes. Flashes end on plain white and scale 1, and flames remove themselves once
 * their loops have played, but a wreck stays until resumeBoardBoat or clear() restores the ship.
 */
#include "battle/Harbor.h"

#include "battle/BattleMap.h"
#include "battle/FlameLook.h"
#include "core/Resources.h"
#include "data/GameTypeTable.h"
#include "enemies/Chance.h"
#include "engine/action/Actions.h"

using namespace engine;

namespace {

constexpr int kFlamePercent = 81;
constexpr int kFlameLoops = 20;
constexpr int kWaterHoleOpacity = 155;

// Tints and stretches the node by a tenth of its height, then brings it back. Since the end is
// fixed, a flash that cuts another short still leaves the node plain.
Action flash(Color color, float inSeconds, float outSeconds) {
    return sequence(together(tintTo(inSeconds, color), scaleTo(inSeconds, 1, 1.1f)),
                    together(tintTo(outSeconds, color::kWhite), scaleTo(outSeconds, 1)));
}

BasAnimSprite* flame(float scale, int loops) {
    BasAnimSprite* fire = animSprite("npcfired");
    fire->setScale(scale);
    fire->removeWhenFinished = true;
    fire->playInLoop(loops);
    return fire;
}

/// How a flame on the ship differs from the ones lit before it, so that dozens of them after a
/// heavy raid burn as one fire with depth and not as a wall of copies: turned round, played
/// backwards, redder or more golden, leaning, and some slimmer, which lets the ship show between
/// them. The looks take turns, so the raid's dice are not thrown any more often.
struct Look {
    FlameLook flame;
    float width;
};
constexpr Color kAmber = FlameLook::kAmber;
constexpr Color kEmber = FlameLook::kEmber;
constexpr Color kGlow{245, 160, 130};
constexpr Look kShipFlames[] = {
    {{false, false, color::kWhite, 0}, 0.85f}, {{true, true, kEmber, 5}, 0.65f},
    {{true, false, kAmber, -4}, 0.75f},        {{false, true, kGlow, -7}, 0.6f},
    {{false, false, kAmber, 6}, 0.7f},         {{true, true, color::kWhite, -2}, 0.8f},
    {{false, true, kEmber, 3}, 0.65f},         {{true, false, kGlow, -5}, 0.7f},
};

BasAnimSprite* shipFlame(const Look& look, float scale, int loops) {
    BasAnimSprite* fire = animSprite("npcfired");
    look.flame.dress(*fire);
    fire->setScale(scale);
    // The width goes on after setScale, which sets both axes. At scale 1.5 and width 0.6 the flame
    // is 1.5 high and 0.9 wide.
    fire->setScaleX(scale * look.width);
    fire->removeWhenFinished = true;
    fire->playInLoop(loops);
    return fire;
}

}  // namespace

Harbor::Harbor(Node& water, float visibleRight)
    : m_water(water),
      m_boat(put(water, Sprite::fromFrame("boat.png"), {visibleRight - 80, 330}, 1)),
      m_waterHole(put(water, loopingSprite("waterhole"), {visibleRight, 275}, 1)) {
    m_emblem = put(*m_boat, themeSprite("logotxt"), {112, 289});
    m_boat->setVisible(false);

    m_waterHole->setScale(1.5f);
    m_waterHole->setOpacity(kWaterHoleOpacity);
    Sprite* skull = put(*m_waterHole, Sprite::fromFrame("skull.png"),
                        m_waterHole->contentSize().at(0.5f, 0.6f));
    // The skull also takes its parent's scale, so it is drawn at 1.5 times 0.8, which is 1.2.
    skull->setScale(0.8f);
    skull->setOpacity(kWaterHoleOpacity);
}

void Harbor::showFor(GameType type) {
    const GameTypeRow& rules = gameTypes::rowOf(type);
    m_boat->setVisible(rules.hoard == Hoard::Ship);
    m_waterHole->setVisible(rules.waterHole);
    // The last boat goes first, so that repeated calls do not leave two on the water.
    discard(m_diamondBoat);
    if (rules.hoard == Hoard::DiamondBoat) addDiamondBoat();
}

void Harbor::addDiamondBoat() {
    Sprite* boat = put(m_water, Sprite::fromFrame("diaboat.png"), getDiaBoatPosition());
    // The depth needs the boat's box on the water, so it is set after the boat has been placed.
    boat->setZOrder(depthAt(boat->boundingBox().origin));
    boat->run(repeatForever(sequence(skewTo(1, 0, 1), skewTo(1, 0, -1))));
    m_diamondBoat = boat;
}

Point Harbor::getDiaBoatPosition() const {
    return kMapSize.center();
}

std::optional<Rect> Harbor::diamondBoatBox() const {
    // Null before a diamond boat is added and after clear() has taken it away, as the pointer is
    // weak.
    const Node* boat = m_diamondBoat;
    if (!boat) return std::nullopt;
    return boat->worldBox();
}

std::optional<Rect> Harbor::treasureBox() const {
    if (!m_boat->isVisible()) return std::nullopt;
    // Where the ship's picture draws its heap, in shares of the picture.
    constexpr Rect kHeap{40.0f / 240, 160.0f / 400, 150.0f / 240, 72.0f / 400};
    const Size size = m_boat->contentSize();
    // For a picture of 240 by 400 the heap runs from 40 to 190 across and from 160 to 232 up.
    const Rect heap{size.width * kHeap.left(), size.height * kHeap.bottom(),
                    size.width * kHeap.size.width, size.height * kHeap.size.height};
    // All four corners are carried over, so the box still encloses the heap while a flash
    // stretches the ship.
    return boundsOf(heap.corners(), [this](Point at) { return m_boat->toWorld(at); });
}

void Harbor::clear() {
    // The ship and the whirlpool must stay, because plain pointers to them are used for as long as
    // the harbor lives.
    removeChildrenExcept(m_water, {m_boat, m_waterHole});
    resumeBoardBoat();
}

void Harbor::showStealBoatEffect(bool fire) {
    if (!m_boat->isVisible()) return;
    m_boat->stopAllActions();
    m_boat->run(flash(color::kYellow, 0.2f, 0.15f));
    // The dice are thrown before `fire` is looked at, so a call without fire uses up a throw as
    // well.
    if (!chance(kFlamePercent) || !fire) return;

    const Size deck = m_boat->contentSize() * 0.4f;
    // Spreads the flames evenly about the ship's position: with a picture of 240 by 400 the deck
    // is 96 by 160, so a flame lands at most 48 to either side and 80 up or down.
    const Point at = m_boat->position() + deck.center() -
                     Point{randomBelow(deck.width), randomBelow(deck.height)};
    const float scale = randomBetween(0.5f, 1.5f);
    // With eight looks the ninth flame wears the first again. The count runs on through clear().
    const Look& look = kShipFlames[m_flamesLit++ % std::size(kShipFlames)];
    put(m_water, shipFlame(look, scale, firstPlusRandomBelow(kFlameLoops, kFlameLoops)), at,
        depthAt(at))
        ->run(fadeTo(2, 180));
}

void Harbor::showDiaBoatEffect(bool fire) {
    Node* boat = m_diamondBoat;
    if (!boat) return;
    boat->stopAllActions();
    boat->run(flash(color::kYellow, 0.5f, 0.4f));
    if (!fire) return;
    // This flame hangs on the boat itself and goes with it, while the ship's flames lie on the
    // water.
    put(*boat, flame(randomBetween(1, 1.5f), kFlameLoops), boat->contentSize().at(0.5f, 0.7f))
        ->run(fadeIn(2));
}

/// The blast leaves a wreck, which glows with its heat at first and then cools.
void Harbor::charBoat() {
    constexpr Color kHeat{255, 150, 90};
    constexpr Color kSoot{130, 112, 104};
    // A flash still running would fight the heat colour and the stretch set here.
    m_boat->stopAllActions();
    m_boat->setFrame("boatwreck.png");
    m_boat->setColor(kHeat);
    m_emblem->setColor(kSoot);
    m_boat->run(
        sequence(together(tintTo(0.3f, color::kWhite), scaleTo(0.3f, 1, 1.1f)), scaleTo(0.15f, 1)));
}

void Harbor::resumeBoardBoat() {
    // Stopped before the resets, or a running action would go on changing the scale and colour
    // after them.
    m_boat->stopAllActions();
    m_boat->setFrame("boat.png");
    m_boat->setScale(1);
    m_boat->setColor(color::kWhite);
    m_emblem->setColor(color::kWhite);
}
