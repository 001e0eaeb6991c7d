/*
 * Carries a shot from the trigger to whatever it strikes. After a short lag, the weapon's flight
 * kind picks one of four ways to fire, and each of them sends its picture off through `launch`.
 * Pellets, rockets and water do their damage in the callback that `launch` runs on arrival, while
 * a bullet does its own as the tracer sets out. The shot is copied into every callback, so its
 * damage and weapon stay those it was fired with.
 */
#include "battle/hero/Shots.h"

#include "battle/GameBoard.h"
#include "battle/NpcMgr.h"
#include "battle/hero/Blasts.h"
#include "battle/hero/BonusBoxes.h"
#include "battle/hero/SightBead.h"
#include "battle/lessons/Lessons.h"
#include "core/Resources.h"
#include "data/WeaponTable.h"
#include "enemies/Chance.h"
#include "engine/action/Actions.h"
#include "engine/base/Strings.h"

using namespace engine;

namespace {

constexpr float kTriggerLag = 0.1f;
constexpr float kPelletSpread = 40;
constexpr int kSplashOpacity = 200;
constexpr int kBigSplashPercent = 19;
constexpr float kHighestRocket = 380;

int scatter(int spread) {
    const int side = randomSign();
    return side * randomBelow(spread);
}

}  // namespace

void Shots::fire(const Shot& shot) {
    after(kTriggerLag, [this, shot] { onRealFire(shot); });
}

void Shots::onRealFire(const Shot& shot) {
    const Point aim = m_sightBead.position();
    const WeaponRow& rules = weapon::rowOf(shot.weapon);
    switch (rules.flight) {
        case ShotFlight::Rocket: return fireRocket(shot, aim, rules.blastSide);
        case ShotFlight::WaterBall: return fireWater(shot, aim, rules.blastSide);
        case ShotFlight::Pellets: return firePellets(shot, aim, rules.pelletSplash);
        case ShotFlight::Tracer: return fireBullet(shot, aim);
    }
}

Node* Shots::launch(const Flight& flight, Point from, Point to, std::function<void()> onArrival) {
    Node* sprite = putInAir(Sprite::fromFrame(flight.picture), from);
    sprite->setRotation(-(to - from).angle());
    const float seconds = distance(from, to) * flight.secondsPerUnit;
    sprite->run(sequence(together(moveTo(seconds, to), scaleTo(seconds, flight.endScale)),
                         call(std::move(onArrival)), removeSelf()));
    return sprite;
}

// The tracer is only for show: the bullet hits at once.
void Shots::fireBullet(const Shot& shot, Point aim) {
    if (shot.shell != 0) ejectShell(shot);
    // The sight bead gives the spread for this bullet and is never handed an accuracy below 1.
    // Each axis scatters by itself, and the tracer and the damage share the resulting point.
    const int spread = m_sightBead.fire(std::max(shot.accuracy, 1));
    const Point hit = aim + Point{scatter(spread), scatter(spread)};
    launch({"jiqiangzidan.png", 0.0002f, 0.2f}, shot.muzzle, hit, [] {});
    m_board.fireAt(hit, shot.damage);
}

void Shots::ejectShell(const Shot& shot) {
    // The side settles the layer, the reach and the height of the hop together.
    const bool toRight = weapon::rowOf(shot.weapon).shellsToRight;
    Node* shell = putInAir(Sprite::fromFrame(concat("wastebullte", shot.shell, ".png")),
                           shot.shellStart, toRight ? heroZ::kAir : heroZ::kCrosshair);
    shell->setRotation(firstPlusRandomBelow(-20, 40));
    const int reach = toRight ? firstPlusRandomBelow(100, 100) : -firstPlusRandomBelow(50, 100);
    const int height = firstPlusRandomBelow(toRight ? 100 : 50, 50);
    shell->run(sequence(jumpBy(0.5f, {reach, -150}, height),
                        call([] { playThrottled(sounds::kShellDrop.any()); }), removeSelf()));
}

void Shots::splashMiss(Point point) {
    if (point.y > kHorizon) return;
    const bool big = chance(kBigSplashPercent);
    Node* splash = putOnWater(oneShotSprite(big ? "firewater2" : "firewater1"), point);
    splash->setAnchorPoint(anchor::kBottom);
    splash->setScale(big ? randomBetween(1, 1.5f) : randomBetween(0.5f, 1));
    if (!big) splash->setOpacity(kSplashOpacity);
}

void Shots::firePellets(const Shot& shot, Point aim, const char* splash) {
    const Flight flight{concat(splash, "_bullet.png"), 0.0003f, 0.7f};
    // Four pellets land in a cross around the aim, each with the shot's full damage. With the aim
    // at (300, 200) the left one heads for (260, 200), then strays by up to 10 on each axis.
    for (const Point side : {Point{-1, 0}, Point{1, 0}, Point{0, 1}, Point{0, -1}}) {
        const Point target = aim + side * kPelletSpread +
                             Point{firstPlusRandomBelow(-10, 20), firstPlusRandomBelow(-10, 20)};
        launch(flight, shot.muzzle, target, [=, this] {
            // `splash` is captured as a bare pointer, so its text must outlive the flight. The
            // rotation set after it undoes the turn `launch` gave, leaving pellets upright.
            onPelletArrived(shot, target, splash);
        })->setRotation(0);
    }
}

void Shots::onPelletArrived(const Shot& shot, Point point, const char* splash) {
    // Damage comes before the horizon check, so a pellet in the sky still hits and only its splash
    // is left out.
    const bool hit = enemies().getShoot(point, shot.damage);
    // Pellets pass boxes by, except where a lesson cannot end until one is open.
    if (!hit && m_lessons.isTeachingBoxes()) m_boxes.checkWithBonus(point);
    if (point.y > kHorizon) return;

    m_blasts.addSplash(point, 0.2f);
    Node* spray = putOnWater(oneShotSprite(splash), point);
    spray->setPositionY(point.y + 20);
    spray->setOpacity(kSplashOpacity);
    spray->setScale(randomBetween(0.8f, 1.1f));
}

void Shots::fireRocket(const Shot& shot, Point aim, float blastSide) {
    launch({"rocketbomb.png", 0.0007f, 0.3f}, shot.muzzle, aim, [=, this] {
        // The rocket flies to the aim itself, but blast and damage are held down to 380: aimed at
        // a height of 450, it bursts at 380 with the same x.
        const Point point{aim.x, std::min(aim.y, kHighestRocket)};
        playEffect(SoundId::Blast);
        m_blasts.addFireball(point, 1, "bombeffect2", 2);
        m_blasts.hitSoon(point, blastSide, shot.damage);
    });
}

void Shots::fireWater(const Shot& shot, Point aim, float blastSide) {
    // Unlike a rocket's, this burst has no height limit, and its sound is handed to `hitSoon`.
    launch({"watergunbullet.png", 0.0005f, 0.3f}, shot.muzzle, aim, [=, this] {
        m_blasts.addFireball(aim, 0.6f, "bombeffect2", 1.2f);
        m_blasts.hitSoon(aim, blastSide, shot.damage, SoundId::Blast);
    });
}
