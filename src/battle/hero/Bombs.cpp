/*
 * Carries a bomb from the choice to its effect: choose raises a hand, throwBomb swaps it for the
 * throwing picture and launches the bomb, and the end of the flight calls onBombReachedDest, which
 * picks the effect from the weapon's row. The gun is away from choose until throwBomb takes it out
 * again. The weak m_bombHand follows whichever hand is showing, and it is what blocks another
 * choice meanwhile.
 */
#include "battle/hero/Bombs.h"

#include "battle/GameBoard.h"
#include "battle/NpcMgr.h"
#include "battle/dialogs/BattleDialogs.h"
#include "battle/hero/Blasts.h"
#include "battle/hero/Charges.h"
#include "battle/hero/Fires.h"
#include "battle/hero/Gun.h"
#include "battle/hero/SightBead.h"
#include "battle/hero/Supplies.h"
#include "battle/hud/PanelWidget.h"
#include "core/Resources.h"
#include "data/WeaponTable.h"
#include "enemies/Chance.h"
#include "engine/action/Actions.h"

using namespace engine;

namespace {

// The hand starts this far below the bottom edge and rises by the same amount, so it ends at y 0.
constexpr float kHandDepth = 200;
/// In the picture of the throwing hand.
constexpr Point kReleasePoint{410, 250};
// Flight time grows with the distance: 800 units take 0.8 seconds.
constexpr float kSecondsPerUnit = 0.001f;
constexpr float kSinkSeconds = 4;

const BombThrow& throwOf(WeaponId id) {
    return weapon::rowOf(id).bombThrow;
}

}  // namespace

void Bombs::choose(WeaponId id) {
    // Leaves before the gun is put away, so an empty stock changes nothing in the hero's hands.
    if (!arsenal().hasBomb(id)) return m_dialogs.showOutOfStock(id);

    const Point below{m_gun.putAway(), -kHandDepth};
    Node* hand = putInAir(animSprite(GameCoreStatus::getWeaponAnim(id)), below, heroZ::kHand);
    hand->setAnchorPoint(supplyDef(id).anchor);
    m_board.panel().letShowThrough(*hand);
    if (const BombThrow& style = throwOf(id); style.wick) {
        put(*hand, loopingSprite("npcfired"), *style.wick)->setScale(style.wickScale);
    }
    // The bomb leaves the hand 0.3 seconds after the choice: 0.1 to rise, then 0.2 to swell and
    // turn.
    hand->run(sequence(
        moveBy(0.1f, {0, kHandDepth}), call([] { playThrottled(sounds::kThrow.any()); }),
        together(scaleTo(0.2f, 1.2f), rotateBy(0.2f, 30)), call([this, id] { throwBomb(id); })));
    m_bombHand = hand;
}

void Bombs::throwBomb(WeaponId id) {
    Node* holding = m_bombHand;
    // The new picture takes over the old hand's position, anchor and scale, so these must be read
    // before the old one is removed. It then shrinks from the swollen 1.2 back to 1.
    Node* throwing =
        putInAir(oneShotSprite("throwbomb"), holding->position() + Point{0, 10}, heroZ::kHand);
    throwing->setAnchorPoint(holding->anchorPoint());
    throwing->setRotation(15);
    throwing->setScale(holding->scaleX());
    throwing->run(scaleTo(0.2f, 1));
    m_board.panel().letShowThrough(*throwing);
    holding->removeFromParent();
    m_bombHand = throwing;

    // The release point is turned into the air's coordinates through the picture's transform, so
    // its anchor, rotation and scale have to be set by now.
    launch(id, throwing->toParentTransform().apply(kReleasePoint));
    // The bomb is taken off the stock before the panel is refreshed, so that the panel shows the
    // new count.
    arsenal().useOneBomb(id);
    m_board.panel().updateBulletInfo(WeaponType::Bomb);
    m_gun.takeOut();
}

void Bombs::launch(WeaponId id, Point from) {
    const Point aim = m_sightBead.position();
    // A crosshair above the horizon still gives a landing on the water, at the horizon itself.
    const Point target{aim.x, std::min<float>(aim.y, kHorizon)};
    const BombThrow& style = throwOf(id);
    Node* bomb = putInAir(Sprite::fromFrame(GameCoreStatus::getWeaponBigIcon(supplyDef(id).id)),
                          from, heroZ::kHand);
    bomb->setRotation(style.rotation);
    bomb->setScale(style.scale);

    const float seconds = distance(from, target) * kSecondsPerUnit;
    // The curve's two control points lie 50 to 99 above its ends, which makes the bomb rise first
    // and drop onto the target.
    const Point aboveHand = from + Point{0, firstPlusRandomBelow(50, 50)};
    const Point aboveTarget = target + Point{0, firstPlusRandomBelow(50, 50)};
    const float spin = style.spin ? *style.spin : firstPlusRandomBelow(-20, 40);
    // The target is captured by value, so moving the crosshair during the flight does not move the
    // landing. Shrinking to 0.2 makes the bomb seem to fly away into the distance.
    bomb->run(sequence(together(bezierTo(seconds, aboveHand, aboveTarget, target),
                                scaleTo(seconds, 0.2f), rotateBy(seconds, spin)),
                       call([=, this] { onBombReachedDest(id, target); }), removeSelf()));
}

void Bombs::onBombReachedDest(WeaponId id, Point point) {
    switch (throwOf(id).landing) {
        case BombLanding::None: return;
        case BombLanding::Sinks: return sinkKeg(id, point);
        case BombLanding::Bursts:
            m_blasts.addFireball(point, 0.6f, "bombeffect3", 1.2f);
            return m_blasts.hitSoon(point, blastSideOf(id), damageOf(id), SoundId::Blast);
        case BombLanding::Burns:
            playEffect(SoundId::Fire);
            return m_fires.addBombFire(Fires::keptOnWater(point), durationOf(id));
        case BombLanding::BurnsAround:
            playEffect(SoundId::Fire);
            // Lays four fires and ignores the landing height: a bomb landing at x 500 burns at 400
            // and 600, at heights 300 and 150.
            for (const float y : {300, 150}) {
                for (const float side : {-100, 100}) {
                    m_fires.addBombFire({point.x + side, y}, durationOf(id));
                }
            }
            return;
        case BombLanding::Mine: return m_charges.layMine(point);
        case BombLanding::Freezes: return freezeAround(id, point);
        case BombLanding::Charge: return m_charges.layCharge(point);
    }
}

void Bombs::sinkKeg(WeaponId id, Point point) {
    const auto blowUp = [this, id, point] {
        playEffect(SoundId::DepthBlast);
        m_board.shakeBoard(Blasts::kShake);
        m_blasts.addWaterBlowUp(point, 0.8f);
        m_blasts.hitSoon(point, blastSideOf(id), damageOf(id));
    };
    BasAnimSprite* keg = put(map(), animSprite("weapon31sank"), point, mapZ::kSurface);
    keg->playInLoop(1);
    // The keg's own actions carry the fuse. The damage follows the explosion by the swell time,
    // 4.3 seconds after landing.
    keg->run(sequence(delay(kSinkSeconds), call(blowUp), removeSelf()));
}

void Bombs::freezeAround(WeaponId id, Point point) {
    playEffect(SoundId::Frost);
    // The area is the picture's box at its start, cut to the view, and is copied into the step,
    // which therefore does not need the picture any more.
    const Rect area =
        putInAir(oneShotSprite("weapon36blowup"), point)->boundingBox().overlap(view());
    after(Blasts::kSwellSeconds, [area, id] { enemies().checkIceBound(area, durationOf(id)); });
}
