// BasMultiAnimRole: the hit tests, and what a hit looks like.
#include "core/Resources.h"
#include "core/SoundMgr.h"
#include "enemies/BasMultiAnimRole.h"
#include "enemies/Chance.h"
#include "engine/action/Actions.h"
#include "engine/base/Strings.h"

using namespace engine;

namespace {

/// Above this share of the boat's picture, shots go on to the rider.
constexpr float kHullShare = 0.55f;
// Weighed in getHurt(int), where it decides whether a sweep goes to the boat or to the rider.
constexpr int kSweepHitsBoatPercent = 19;
constexpr int kWoundPercent = 91;
constexpr int kEnragePercent = 89;
constexpr float kSmashReach = 20;
// Near the foot of the picture, so a spurt pinned by this point rises from the wound instead of
// spreading evenly around it.
constexpr Point kSpurtAnchor{0.5f, 0.2f};

}  // namespace

// Only the height shrinks and the origin stays, so a boat picture 100 high is hit in its lowest
// 55. It reads m_boat unchecked: a caller must know that there is a boat.
Rect BasMultiAnimRole::boatBox() const {
    Rect box = boxOf(*m_boat);
    box.size.height *= kHullShare;
    return box;
}

bool BasMultiAnimRole::touches(const BasAnimSprite* part, const Rect& area) const {
    return part && boxOf(*part).intersects(area);
}

// A coarse test before the parts are measured one by one. The merge rect is kept relative to the
// role, hence the move by its position; a role without one always passes, and the finer tests
// decide.
bool BasMultiAnimRole::mayTouch(const Rect& area) const {
    return !m_mergeRect || m_mergeRect->movedBy(position()).intersects(area);
}

bool BasMultiAnimRole::collWithRect(const Rect& area) const {
    return touches(m_body, area) || touchesBoat(area) || touches(m_head, area);
}

// Asks only whether the middle of the merge rect lies in a box of 40 by 40 around the point, 20
// each way. A role that merely overlaps that box at its edge does not count, nor does one without
// a merge rect.
bool BasMultiAnimRole::collWithRectCenter(Point point) const {
    const Size reach{2 * kSmashReach, 2 * kSmashReach};
    return m_mergeRect && Rect::around(point, reach).contains(m_mergeRect->center() + position());
}

// Shots

bool BasMultiAnimRole::getHurt(Point shot, int damage) {
    // A shot is a point, tested as a rect of no size. Both refusals come before m_hitPoint
    // changes, so a shot that is far off leaves the last hit point alone.
    if (!isVisible() || !mayTouch({shot, {}})) return false;
    // Must be set before the shoot methods run: they test this point, and the goo and sparks
    // appear at it.
    m_hitPoint = shot;
    // Whole numbers, cut off downwards: a damage of 5 at 50 percent is 2. Multiplying first
    // matters, since 50 / 100 alone would be 0.
    damage = damage * m_traits.shotPercent / 100;
    // The chain stops at the first part that is touched, so one shot never hurts two parts, even
    // where their pictures overlap.
    if (m_traits.headFirst) return shootHead(damage) || shootBody(damage) || shootBoat(damage);
    return shootBoat(damage) || shootBody(damage) || shootHead(damage);
}

bool BasMultiAnimRole::shootBoat(int damage) {
    if (!touchesBoat({m_hitPoint, {}})) return false;
    if (m_traits.sturdyBoat) {
        hurtBodyByShot(damage);
    } else {
        hurtBoat(damage);
        creditKillIfDead();
    }
    handleHitEffect();
    m_field.addShootEffect(m_hitPoint);
    return true;
}

bool BasMultiAnimRole::shootBody(int damage) {
    if (!touches(m_body, {m_hitPoint, {}})) return false;
    hurtBodyByShot(damage);
    handleHitEffect();
    handleHitBloodEffect();
    if (m_traits.hide == RoleTraits::Hide::RingingMetal) playEffect(sounds::kMetalHit.any());
    return true;
}

// The kill is credited first. Only for a dead role whose body did change to a piece do the burst
// and the thrown head follow; a survivor returns before changeToBodyPiece is even asked.
void BasMultiAnimRole::hurtBodyByShot(int damage) {
    hurtBody(damage);
    creditKillIfDead();
    if (isLive() || !changeToBodyPiece()) return;
    m_field.addBodyExplode(worldPointOf(*m_body, anchor::kCenter));
    m_deaths.throwHead();
}

bool BasMultiAnimRole::shootHead(int damage) {
    using enum RoleTraits::HeadSound;
    if (!touches(m_head, {m_hitPoint, {}})) return false;
    // Works on damage already cut by shotPercent, so the two shares multiply: a shot of 10 with
    // shares of 50 and 200 becomes 5, then 10 again.
    hurtHead(damage * m_traits.headPercent / 100);
    if (isLive()) {
        handleHitBloodEffect();
    } else {
        if (m_traits.headSound == GoreOnKill) playEffect(sounds::kGore.any());
        if (m_traits.headSound == MetalOnKill) playEffect(sounds::kMetalHit.any());
        m_field.addScreenBlood(toWorld({}));
        // A kill by the head has its own record. creditKillIfDead is not called on this path, so
        // the same death is not entered as a plain kill too.
        m_field.addGameRecordHeadKilled(getAnimId(), getGiveGold());
        handleHeadBlowUpEffect();
    }
    handleHitEffect();
    if (m_traits.headSound == WoodOnHit) playEffect(SoundId::WoodHit);
    if (m_traits.hide == RoleTraits::Hide::RingingMetal) playEffect(sounds::kMetalHit.any());
    return true;
}

void BasMultiAnimRole::creditKillIfDead() {
    if (!isLive()) m_field.addGameRecordKilled(getAnimId(), getGiveGold());
}

// Sweeps and bombs

bool BasMultiAnimRole::getHurt(int damage) {
    // A dead role still answers true, but takes no damage and shows no effect.
    if (!isLive()) return true;
    if (m_traits.sturdyBoat) {
        hurtBody(damage);
        return true;
    }
    // A sweep brings no point of its own, so one is taken high on the body, for the goo that
    // handleChangeSkullEffect puts at m_hitPoint.
    if (m_body) m_hitPoint = toMap(worldPointOf(*m_body, {0.6f, 0.8f}));
    // Without a boat nothing is drawn by chance, and the rider takes the whole damage.
    if (m_boat && chance(kSweepHitsBoatPercent)) {
        hurtBoat(damage);
    } else {
        hurtBody(damage);
    }
    if (m_body && !isInBurn()) handleChangeSkullEffect();
    handleHitEffect();
    return true;
}

bool BasMultiAnimRole::getBombHurt(const Rect& blast, int damage) {
    if (!mayTouch(blast) || !collWithRect(blast)) return false;
    // Measured before the damage is dealt, so that nothing hurtByBomb does to the parts can alter
    // the side from which the blast came. The boat is the last choice: collWithRect has said yes,
    // and neither body nor head was touched.
    const Rect struck = touches(m_body, blast)   ? boxOf(*m_body)
                        : touches(m_head, blast) ? boxOf(*m_head)
                                                 : boatBox();
    hurtByBomb(damage);
    reelFromBomb(blast, struck.center());
    return true;
}

// Call it after the damage, for it goes by whether the role still lives. A survivor reels, and is
// told whether the blast was to its left: a blast at x 100 against a part at 120 gives true, as
// does an equal x. A dead one is recorded as a bomb kill.
void BasMultiAnimRole::reelFromBomb(const Rect& blast, Point struck) {
    if (isLive()) return m_lunges.reel(blast.center().x <= struck.x);
    m_field.addGameRecordBombKilled(getAnimId(), getGiveGold());
}

// Wounds

bool BasMultiAnimRole::takesWound(bool& dealt) {
    // The flag belongs to the caller and makes the wound happen once. A failed draw leaves it
    // false, so the next call may try again; after a success the answer is false from then on.
    if (dealt) return false;
    dealt = chance(kWoundPercent);
    return dealt;
}

void BasMultiAnimRole::changeHead() {
    if (!m_traits.holedHead || !takesWound(m_headHoled)) return;
    // The swap comes first, so that showWound places its pieces by the new picture. A kind that
    // sheds none passes no point, and the burst is skipped.
    swapPart(m_head, look("_head_hole"));
    showWound(*m_head, m_traits.shedsHeadPieces ? std::optional(anchor::kCenter) : std::nullopt);
}

void BasMultiAnimRole::showWound(const Node& part, std::optional<Point> piecesFrom) {
    startAllAnim();
    if (piecesFrom && chance(49)) m_field.addHeadExplode(worldPointOf(part, *piecesFrom));
    handleChangeSkullEffect();
}

// The part is hidden, not removed, so pointers to it still hold. The piece becomes a child of the
// role at the same depth, lower by the drop.
Sprite* BasMultiAnimRole::replaceByPiece(BasAnimSprite& part, const std::string& frame,
                                         float drop) {
    Sprite* piece = addChild(Sprite::fromFrame(frame), part.zOrder());
    piece->setPosition(part.position() - Point{0, drop});
    part.setVisible(false);
    return piece;
}

// The wobble and the goo

void BasMultiAnimRole::handleHitEffect() {
    // The exchange lets one wobble run at a time. Without it a second hit during a slowing wobble
    // would store the slowed speed as the base: 50 becomes 30, then 18, and the role would never
    // regain its pace. A kind without a wobble leaves the flag untouched.
    if (m_traits.wobble == RoleTraits::Wobble::None || std::exchange(m_hitEffectOn, true)) return;
    Action wobble;
    if (m_traits.wobble == RoleTraits::Wobble::Slows) {
        m_baseSpeedX = m_moveController.speed().x;
        m_moveController.setSpeedX(0.6f * m_baseSpeedX);
        wobble = skewTo(0.1f, -4, 2);
    } else {
        if (!isInBurn()) m_moveController.setSpeedX(0);
        wobble = sequence(skewTo(0.1f, -20, 14), delay(0.1f));
    }
    run(sequence(std::move(wobble), skewTo(0.1f, 0, 0), call([this] { onHitEffectFinished(); })));
}

void BasMultiAnimRole::onHitEffectFinished() {
    m_hitEffectOn = false;
    if (isInBurn()) return;
    // The stored speed gives only the amount and the facing gives the direction, so a role that
    // has turned meanwhile goes on the way it faces: a base of -50 with a facing of 1 gives 50. A
    // burning role has returned above and keeps its present speed.
    m_moveController.setSpeedX(facing() * std::abs(m_baseSpeedX));
    if (!m_traits.enrages || !chance(kEnragePercent)) return;
    m_lunges.enrage();
    if (chance(39)) playUmmm();
}

// The goo hangs on the board, not on the role, so it stays where the hit fell while the role moves
// on. It swells within a tenth of a second, from toScale 2.2 to somewhere between 2.2 and 2.6. The
// sprite is returned for the caller to turn or pin.
BasAnimSprite* BasMultiAnimRole::splatter(const std::string& animation, float fromScale,
                                          float toScale) {
    BasAnimSprite* goo = m_field.getBoardBatchNode()->addChild(oneShotSprite(animation), zOrder());
    goo->setPosition(m_hitPoint);
    goo->setScale(fromScale);
    goo->run(scaleTo(0.1f, randomBetween(toScale, toScale + 0.4f)));
    return goo;
}

void BasMultiAnimRole::handleHitBloodEffect() {
    if (m_traits.hide != RoleTraits::Hide::Flesh) return m_field.addShootEffect(m_hitPoint);
    if (chance(29)) return splatter("blood1", 0, 2.2f)->setAnchorPoint(kSpurtAnchor);
    const int turn = randomBelow(360);
    splatter("blood3", 0, 2.2f)->setRotation(turn);
}

void BasMultiAnimRole::handleHeadBlowUpEffect() {
    splatter(chance(49) ? "blood2" : "blood1", 1, 2.5f)->setAnchorPoint(kSpurtAnchor);
}

void BasMultiAnimRole::handleChangeSkullEffect() {
    splatter("blood4", 0, 2.5f);
}
