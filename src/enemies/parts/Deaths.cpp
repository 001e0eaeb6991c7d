/*
 * Plays the deaths of a role and its way out of the battle. Each common death cries, may break
 * parts off and hands a turn to keelOver(), which runs it on the role's node and then reports to
 * RoleLife through onRotFinished(). sink() and vanish() are later stages that report through
 * onDieFinished() and onAnimFinished().
 */
#include "enemies/parts/Deaths.h"

#include "core/Resources.h"
#include "core/SoundMgr.h"
#include "enemies/BasAnimRole.h"
#include "enemies/Chance.h"
#include "enemies/parts/RoleFigure.h"
#include "enemies/parts/RoleLife.h"
#include "enemies/parts/RoleMotion.h"
#include "enemies/parts/WaterLine.h"
#include "engine/action/Actions.h"

using namespace engine;

namespace {

constexpr float kTipDegrees = 60;

}  // namespace

void Deaths::playDeathCry() {
    if (chance(49)) playThrottled(sounds::kDeathCry.any());
}

void Deaths::forHp() {
    playDeathCry();
    // Some shot roles go down with the boat instead, and the return then keeps the head on and
    // leaves the fall to that death.
    if (chance(49)) return m_life.dieForBoat();
    throwHead();
    keelOver(rotateBy(0.5f, m_motion.heading() * kTipDegrees));
}

void Deaths::forBoat() {
    playEffect(sounds::kBoatSink.any());
    playDeathCry();
    // Tips the opposite way to a shot role: with a heading of 1 this turns by -60 degrees, forHp()
    // by 60.
    keelOver(rotateBy(0.5f, -m_motion.heading() * kTipDegrees));
}

void Deaths::forBomb() {
    BasAnimSprite* body = m_figure.body();
    playDeathCry();
    if (body && chance(50)) {
        m_field.addBodyExplode(BasAnimRole::worldPointOf(*body, anchor::kCenter));
        body->setVisible(false);
    } else {
        m_life.changeToBodyPiece();
    }
    if (m_figure.head() && chance(60)) throwBombHead();
    BasAnimSprite* boat = m_figure.boat();
    changeBlack(boat, {50, 50, 50});
    if (BasAnimSprite* gold = m_figure.gold(); gold && m_motion.heading() < 0)
        gold->setColor(color::kBlack);
    keelOver(topple());
    if (!boat) return;

    const int height = firstPlusRandomBelow(100, 100);
    // The jump and the spin run on the boat itself, each with its own random length, while the
    // role's fall goes on.
    boat->run(jumpBy(randomBetween(0.8f, 1.4f), {10, -40}, height));
    const int spin = firstPlusRandomBelow(-180, 360);
    boat->run(rotateBy(randomBetween(0.8f, 1.4f), spin));
}

Action Deaths::topple() const {
    return sequence(delay(1), rotateBy(0.5f, m_motion.heading() * kTipDegrees));
}

void Deaths::slump() {
    keelOver(sequence(moveBy(0.3f, {0, -10}), rotateBy(0.3f, m_motion.heading() * 20)));
}

void Deaths::keelOver(Action fall) {
    m_life.throwBody();
    m_role.run(sequence(std::move(fall), call([this] { m_life.onRotFinished(); })));
}

void Deaths::changeBlack(BasAnimSprite* part, Color color) {
    if (!part) return;
    part->end();
    part->setColor(color);
}

// The head

void Deaths::throwHead() {
    // A head already cast adrift no longer hangs on the role, so it is not thrown twice.
    if (!m_figure.head() || m_figure.head()->parent() != &m_role) return;
    const int reach = firstPlusRandomBelow(250, 100);
    const int height = firstPlusRandomBelow(40, 100);
    flingHead(0.6f, reach, height, firstPlusRandomBelow(200, 200));
}

void Deaths::throwBombHead() {
    BasAnimSprite& head = *m_figure.head();
    head.setColor({80, 80, 80});
    m_life.setHitPoint(m_figure.mapPointOf(BasAnimRole::worldPointOf(head, anchor::kBottom)));
    m_life.handleHitBloodEffect();
    const int reach = firstPlusRandomBelow(200, 100);
    const int height = firstPlusRandomBelow(140, 200);
    flingHead(0.9f, reach, height, firstPlusRandomBelow(400, 300));
}

void Deaths::flingHead(float seconds, int reach, int height, int spin) {
    BasAnimSprite& head = *m_figure.head();
    // The head must leave the role first, or the role's fall would carry it along while it flies.
    m_figure.castAdrift(head, m_role.zOrder());
    head.playInLoop(kForever);
    head.run(sequence(
        together(jumpBy(seconds, {randomSign() * reach, -20}, height), rotateBy(seconds, spin)),
        removeSelf()));
}

// Sinking

void Deaths::sink() {
    const Sinking& sinking = m_figure.traits().sinking;
    // The depth is a share of the outline's height: 0.5 of a height of 80 sinks the role by 40.
    const float depth = sinking.depth * m_waterLine.outline().size.height;
    m_role.run(
        sequence(moveBy(sinking.seconds, {0, -depth}), call([this] { m_life.onDieFinished(); })));
}

void Deaths::vanish() {
    if (Node* container = m_waterLine.container()) container->setVisible(false);
    BasAnimSprite* splash = m_waterLine.splash();
    // Without a splash there is no fade to wait for, so the end is reported at once.
    if (!splash) return m_life.onAnimFinished();
    splash->run(sequence(fadeOut(0.5f), call(&m_role, [this] { m_life.onAnimFinished(); })));
}
