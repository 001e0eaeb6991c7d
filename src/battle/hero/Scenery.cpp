#include "battle/hero/Scenery.h"

#include "battle/GameBoard.h"
#include "battle/NpcMgr.h"
#include "battle/hud/PanelWidget.h"
#include "battle/hud/SeeThrough.h"
#include "core/Resources.h"
#include "core/SoundMgr.h"
#include "enemies/Chance.h"
#include "engine/action/Actions.h"
#include "engine/action/SubtreeFade.h"
#include "engine/drawing/ParticleSystem.h"

using namespace engine;

namespace {

constexpr int kFishCount = 5;
constexpr int kRippleCount = 3;
constexpr float kSwimSeconds = 30;
constexpr float kBoatLane = 380;
constexpr int kHazeOpacity = 100;
/// How quickly the far boat fades away under the HUD, and back beyond it, and how often it looks.
constexpr float kUnderTheHudSeconds = 0.3f;
constexpr float kLookSeconds = 0.1f;
/// The crow flies this high where nothing covers the sky, and keeps this far under what does.
constexpr float kCrowTop = kMapSize.height - 50;
constexpr float kCrowGap = 8;

/// A good swim away, and back towards the middle from either side.
Point farFrom(Point point) {
    const int across = point.x > 600   ? -firstPlusRandomBelow(500, 200)
                       : point.x < 200 ? firstPlusRandomBelow(500, 200)
                                       : firstPlusRandomBelow(-500, 1000);
    return point + Point{across, firstPlusRandomBelow(-180, 360)};
}

// Fish swim on for as long as they are there, and never above the horizon.
void swim(Node* fish, Point to) {
    const auto inWater = [](Point point) { return Point{point.x, std::min(point.y, 330.0f)}; };
    const Point from = inWater(fish->position());
    const Point first = from + Point{0, firstPlusRandomBelow(-400, 800)};
    const Point second = to + Point{0, firstPlusRandomBelow(-400, 800)};
    fish->setPosition(from);
    fish->setMirrored(to.x > from.x);
    fish->run(sequence(bezierTo(kSwimSeconds, inWater(first), inWater(second), inWater(to)),
                       call([fish] { swim(fish, farFrom(fish->position())); })));
}

}  // namespace

void Scenery::start() {
    addStartCrowBird();
    for (int i = 0; i < kFishCount; ++i) addFish();
    for (int i = 0; i < kRippleCount; ++i) {
        Node* ripple = put(map(), loopingSprite("water6"), randomNearWater(), mapZ::kUnderWater);
        ripple->setScale(firstPlusRandomBelow(2, 3));
        ripple->setOpacity(80);
    }
}

Point Scenery::randomNearWater() const {
    return {view().left() + firstPlusRandomBelow(200, view().size.width - 200),
            firstPlusRandomBelow(10, 190)};
}

void Scenery::addFish() {
    const Point target = randomNearWater();
    Node* fish = loopingSprite(chance(49) ? "fish1" : "fish2");
    put(map(), fish, farFrom(target), mapZ::kUnderWater);
    fish->setScale(randomBetween(0.2f, 0.8f));
    fish->setOpacity(120);
    put(*fish, make<ParticleSystem>("vorgle/fishbubble.plist"), {20, 30}, -1)
        ->setRemoveWhenDone(true);
    swim(fish, target);
}

void Scenery::addStartCrowBird() {
    playEffect(SoundId::Crow, {.remember = true, .throttled = true});
    const float start = view().right() + 20;
    const float across = firstPlusRandomBelow(300, 200);
    Node* crow = loopingSprite("crow_fly");
    const float height = crowHeight(start - across, start, crow->contentSize().height / 2);
    m_crow = putOnWater(crow, {start, height});
    // At the end it climbs out of sight, as it always has from the top of the sky.
    m_crow->run(sequence(moveBy(5, {-across, 0}), moveBy(1.5f, {-100, kCrowTop + 100 - height}),
                         removeSelf()));
}

/// Under whatever covers the sky along its way: the HUD, and a talk scene's bars when one is due.
float Scenery::crowHeight(float fromX, float toX, float halfHeight) const {
    float height = kCrowTop;
    for (const Rect& part : enemies().getCoveredRects()) {
        if (part.center().y < kHorizon || part.right() < fromX || part.left() > toX) continue;
        height = std::min(height, part.bottom() - kCrowGap - halfHeight);
    }
    return std::max(height, float{kHorizon});
}

void Scenery::shootCrow(Point bullet) {
    if (!m_crow || !m_crow->boundingBox().contains(bullet)) return;
    SoundMgr::getInstance()->stopEffect(SoundId::Crow);
    putOnWater(oneShotSprite("crow_dead"), m_crow->position() - Point{20, 15});
    discard(m_crow);
}

void Scenery::addsceneBoat() {
    if (m_boat) return;
    BasAnimSprite* boat =
        put(map(), animSprite("boat"), {view().left() - 100, kBoatLane}, mapZ::kFarBoat);
    boat->setFrameDelay(0.1f);
    boat->playInLoop(kForever);
    boat->setScale(0.6f);
    boat->run(sequence(moveTo(35, {view().right() + 100, kBoatLane}), removeSelf()));
    m_boat = boat;

    Node* spray = put(*boat, loopingSprite("waterspray"), {70, 5});
    Node* flag = put(*boat, Sprite::fromFile("vorgle/ui/bg/menuflag.png"), {30, 35});
    flag->setAnchorPoint(anchor::kBottom);
    flag->setRotation(2);
    flag->setScale(0.4f);
    flag->run(repeatForever(sequence(rotateBy(0.5f, -4), rotateBy(0.5f, 4))));
    for (Node* part : {m_boat.get(), spray, flag}) part->setOpacity(kHazeOpacity);
    // Their shapes in the haze go under them, so that nothing behind the ship shows through it,
    // and the mist over them, so that the sail's stitching and the boat's paint fade with distance.
    struct Haze {
        Node* part;
        const char* under;
        const char* over;
    };
    for (const Haze& haze : {Haze{boat, "vorgle/bg/farhull.png", "vorgle/bg/farhull_mist.png"},
                             Haze{flag, "vorgle/bg/farsail.png", "vorgle/bg/farsail_mist.png"}}) {
        const Point middle = haze.part->contentSize().center();
        put(*haze.part, Sprite::fromFile(haze.under), middle, -1);
        put(*haze.part, Sprite::fromFile(haze.over), middle, 1);
    }
    fadeUnderTheHud(*boat);
}

// The boat sails along the horizon, where the HUD's counters stand in the sky above the water: it
// fades away while it passes under one, rather than lay its pale sail under the digits, and comes
// back beyond, each of its pieces to its own opacity.
void Scenery::fadeUnderTheHud(Node& boat) const {
    boat.schedule("clearOfTheHud", {.interval = kLookSeconds},
                  [this, &boat, pieces = SubtreeFade(boat), under = false]() mutable {
                      const bool now =
                          seeThrough::coversAny(shownBox(boat), m_board.panel().hud().partBoxes());
                      if (now == under) return;
                      under = now;
                      pieces.fadeTo(kUnderTheHudSeconds, under ? 0 : 1);
                  });
}
