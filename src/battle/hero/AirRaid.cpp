/*
 * Runs four air raids. A craft flies in as the one current craft, attacks, and each raid ends by
 * handing the board back with `resumeBoardPos`. Three raids share a timed series that launches
 * missiles at random targets; the puffin instead goes through a chain of poses, fires one shell
 * and starts a timed run of after-blasts. Missiles carry their own arrival callback, so a hit no
 * longer needs the craft that fired it. The series has a single counter and a single timer name,
 * so two cannot run side by side.
 */
#include "battle/hero/AirRaid.h"

#include "battle/GameBoard.h"
#include "battle/hero/Blasts.h"
#include "battle/hero/Fires.h"
#include "battle/hero/Supplies.h"
#include "battle/hero/Weather.h"
#include "core/Resources.h"
#include "enemies/Chance.h"
#include "engine/action/Actions.h"

using namespace engine;

namespace {

constexpr float kSkyTop = kMapSize.height;
/// The other tries of a series pass without an attack, so that its beat is uneven.
constexpr int kAttackPercent = 81;
constexpr float kMissileInterval = 0.3f;
constexpr float kMissileSecondsPerUnit = 0.0005f;
constexpr float kBombSecondsPerUnit = 0.0008f;
/// Of a blast at scale 1.
constexpr float kBlastSide = 200;

constexpr int kRockets = 30;
constexpr int kParcels = 6;
constexpr int kFireballs = 25;
constexpr float kAfterBlastSeconds = 10;

/// From far off to overhead, on a curve.
Action approach(Point from, Point control, Point to, float speed) {
    // Timed by the straight distance, though the path bends: 500 units at speed 60 take 8.3
    // seconds. A wider curve therefore looks faster, not longer.
    const float seconds = distance(from, to) / speed;
    return together(bezierTo(seconds, control, {kMapSize.width - 50, to.y + 50}, to),
                    scaleTo(seconds, 2), rotateBy(seconds, 10));
}

}  // namespace

// The old craft must go before the new one is stored, or the new one would be discarded. Callers
// may still pass the old craft's position, as it is read before this body runs.
template <class T>
T* AirRaid::showCraft(T* craft, Point at) {
    discard(m_craft);
    m_craft = craft;
    return putInAir(craft, at);
}

// A try that fails the chance is not counted, so the number of attacks is exact and only the
// length varies: 30 rockets need about 37 tries, some 11 seconds. The count is checked after the
// attack, so even a count of 0 would attack once.
void AirRaid::startSeries(int count, float interval, std::function<void()> attack,
                          std::function<void()> leave) {
    m_attacksLeft = count;
    schedule("series", {.interval = interval}, [=, this] {
        if (!chance(kAttackPercent)) return;
        attack();
        if (--m_attacksLeft > 0) return;
        unschedule("series");
        leave();
        m_board.resumeBoardPos();
    });
}

// Needs the craft still on the map. It jumps 100 to the right as it flips and shrinks, then drifts
// 400 to the left, so it fades out 300 left of where it hovered.
void AirRaid::turnAway(float climb) {
    m_craft->setMirrored(true);
    m_craft->setPositionX(m_craft->position().x + 100);
    m_craft->setScale(1);
    m_craft->run(sequence(moveBy(5, {-400, climb}), fadeOut(0.3f), removeSelf()));
}

void AirRaid::fly(Node* missile, Point from, Point to, float secondsPerUnit, Arrival onArrival) {
    putInAir(missile, from)->setRotation(-(to - from).angle());
    // The arrival comes before the removal, as the removed missile would not run the rest of its
    // sequence. The callback and the target are copied, since this call has long returned by then.
    missile->run(sequence(moveTo(distance(from, to) * secondsPerUnit, to),
                          call([=] { onArrival(to); }), removeSelf()));
}

void AirRaid::fireMissile(Node* missile, Arrival onArrival) {
    // The x counts from the left edge of the map, not of the view, so a shot may land out of sight
    // on the left. Heights run from 100 to just under 390.
    const Point target{randomBelow(view().right() - 200), firstPlusRandomBelow(100, 290)};
    fly(missile, {view().right(), kSkyTop}, target, kMissileSecondsPerUnit, std::move(onArrival));
}

// The scale sizes both the picture and the hit: 1 strikes a square of side 200, 2 one of side 400.
void AirRaid::blowUp(Point point, float scale, int flashPercent, int damage) {
    playEffect(SoundId::Blast);
    m_board.shakeBoard(Blasts::kShake);
    if (chance(flashPercent)) m_weather.whiteBoard();
    m_blasts.addWaterBlowUp(point, scale);
    m_blasts.hitSoon(point, kBlastSide * scale, damage);
}

// The galleon

void AirRaid::callGalleon() {
    const auto fireRocket = [this] {
        fireMissile(Sprite::fromFrame("weapon41_missile.png"),
                    [this](Point point) { blowUp(point, 1, 29, damageOf(weapon::kSkyGalleon)); });
    };
    // Runs only when the approach ends, so it holds its own copy of `fireRocket`.
    const auto openFire = [=, this] {
        playVoice(SoundId::GalleonFires);
        startSeries(kRockets, kMissileInterval, fireRocket, [this] { turnAway(200); });
    };

    Node* ship = loopingSprite("weapon41_ship");
    const auto [width, height] = ship->contentSize();
    const Point from{view().right() - width, kSkyTop - height};
    const Point to{view().right(), kSkyTop - 2 * height};
    showCraft(ship, from)->setScale(0.5f);
    ship->run(sequence(approach(from, from + Point{20, 50}, to, 60), call(openFire)));
    after(3, [] { playVoice(SoundId::GalleonArrives); });
}

// The pelican

void AirRaid::callPelican() {
    const auto startDropping = [this] {
        // Nothing is left to do at the end: the bird removes itself as soon as the series has
        // started, and the parcels fall without it.
        startSeries(
            kParcels, 1, [this] { dropParcel(); }, [] {});
    };

    Node* bird = loopingSprite("weapon42_ship");
    const auto [width, height] = bird->contentSize();
    showCraft(bird, {view().right() - 2 * width, kHorizon})->setScale(0.1f);
    // It climbs late, or it would be behind the HUD before it is large enough to be seen.
    Action climb = eased(ease::in(3), moveTo(3, {view().right(), kSkyTop + 1.2f * height}));
    bird->run(
        sequence(together(std::move(climb), scaleTo(3, 2)), call(startDropping), removeSelf()));
}

void AirRaid::dropParcel() {
    playVoice(SoundId::FallingBomb);
    const Point target{view().left() + randomBelow(view().size.width - 100),
                       firstPlusRandomBelow(150, 250)};
    Node* parcel = Sprite::fromFrame("weapon42_bomb.png");
    fly(parcel, {target.x, kSkyTop + 50}, target, kBombSecondsPerUnit,
        [this](Point point) { blowUp(point, 2, 50, damageOf(weapon::kPelicanPost)); });
    // Has to follow `fly`, which turns the missile along its path and would overwrite this tilt.
    parcel->setRotation(firstPlusRandomBelow(-50, 100));
}

// The puffin

Point AirRaid::puffinsHome() const {
    return {view().right() + 300, kSkyTop / 2};
}

void AirRaid::callPuffin() {
    const Point post{view().right() - 250, 0.8f * kSkyTop};
    showCraft(Sprite::fromFrame("weapon43_flyin.png"), puffinsHome())
        ->run(sequence(moveTo(1, post), call([=, this] {
                           playPuffin("weapon43_stand", post, &AirRaid::aimCannon);
                       })));
}

void AirRaid::playPuffin(const std::string& pose, Point at, void (AirRaid::*next)()) {
    BasAnimSprite* puffin = showCraft(animSprite(pose), at);
    puffin->setAnimFinishCB({this, next});
    puffin->playInLoop(1);
}

void AirRaid::aimCannon() {
    playPuffin("weapon43_fire", m_craft->position() + Point{0, 10}, &AirRaid::puffinLeaves);
    // The shot must fall within the firing animation: `fireCannon` measures the muzzle on the
    // current craft, which is replaced when that animation ends.
    after(0.3f, [this] { fireCannon(); });
}

void AirRaid::fireCannon() {
    playVoice(SoundId::CannonFires);
    const Point muzzle = m_craft->toParentTransform().apply(Point{24, 64});
    // With the muzzle at x 1000, the shell lands between about 500 and 700.
    const Point target{muzzle.x - firstPlusRandomBelow(300, 200), firstPlusRandomBelow(100, 100)};
    fly(Sprite::fromFrame("weapon43_bomb.png"), muzzle, target, kBombSecondsPerUnit,
        [this](Point point) { onShellLanded(point); });
}

void AirRaid::puffinLeaves() {
    Node* puffin = showCraft(Sprite::fromFrame("weapon43_flyin.png"), m_craft->position());
    puffin->setMirrored(true);
    puffin->run(sequence(moveTo(1, puffinsHome()), removeSelf()));
}

void AirRaid::onShellLanded(Point point) {
    playVoice(SoundId::CannonLands);
    put(map(), oneShotSprite("firewater1"), point, mapZ::kSurface);
    after(1, [this, point] { onShellBlowUp(point); });
}

void AirRaid::onShellBlowUp(Point point) {
    const int damage = damageOf(weapon::kPuffinAce);
    m_weather.whiteBoard();
    m_board.shakeBoard(Blasts::kHeavyShake);
    m_blasts.addWaterBlowUp(point, 2);
    m_blasts.addGlare(point.x, 2.5f, 8);
    // Strikes all of the view as it stands when the shell goes off, a second after landing.
    m_board.bombAt(view(), damage);

    // Repeats until the timer below stops it, just under thirty times, with the damage read at the
    // first blast.
    schedule("afterBlast", {.interval = 0.33f, .delay = 0.5f},
             [this, damage] { m_blasts.addAfterBlast(damage, 200, 0.5f); });
    after(kAfterBlastSeconds, [this] {
        unschedule("afterBlast");
        m_board.resumeBoardPos();
    });
}

// The phoenix

void AirRaid::callPhoenix() {
    const auto spitFire = [this] {
        fireMissile(loopingSprite("weapon44_bomb"), [this](Point point) {
            playThrottled(SoundId::Fire);
            m_fires.addBombFire(Fires::keptOnWater(point), Fires::kMagicSeconds);
        });
    };
    const auto openFire = [=, this] {
        startSeries(kFireballs, kMissileInterval, spitFire, [this] { turnAway(120); });
    };

    Node* bird = loopingSprite("weapon44_fly");
    const auto [width, height] = bird->contentSize();
    const Point from{view().right() - 2 * width, kSkyTop - height / 2};
    const Point to{view().right() + width, kSkyTop - height};
    showCraft(bird, from)->setScale(0.1f);
    // The control point at x 0 pulls the bird far to the left before it swings back past the right
    // edge of the view.
    bird->run(sequence(approach(from, {0, from.y + 50}, to, 100), call(openFire)));
}
