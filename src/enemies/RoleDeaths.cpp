// BasMultiAnimRole: the three deaths, and the sinking that ends them.
#include "core/Resources.h"
#include "core/SoundMgr.h"
#include "enemies/BasMultiAnimRole.h"
#include "enemies/Chance.h"
#include "engine/action/Actions.h"

using namespace engine;

namespace {

constexpr float kTipDegrees = 60;

}  // namespace

void BasMultiAnimRole::onKilled() {
    BasAnimRole::onKilled();
    m_wind.end();
    // The ice may stay on, but it must not hold up the death.
    unfreezeAllAnim();
    if (isActionRunning(m_appearing)) setOpacity(kOpaque);
    stopAllActions();
    setSkew(0, 0);
    m_moveController.setRunning(false);
}

void BasMultiAnimRole::playDeathCry() {
    if (chance(49)) playThrottled(sounds::kDeathCry.any());
}

void BasMultiAnimRole::dieForHp() {
    playDeathCry();
    if (chance(49)) return dieForBoat();
    throwHead();
    keelOver(rotateBy(0.5f, heading() * kTipDegrees));
}

void BasMultiAnimRole::dieForBoat() {
    playEffect(sounds::kBoatSink.any());
    playDeathCry();
    keelOver(rotateBy(0.5f, -heading() * kTipDegrees));
}

void BasMultiAnimRole::dieForBomb() {
    playDeathCry();
    if (m_body && chance(50)) {
        m_field.addBodyExplode(worldPointOf(*m_body, anchor::kCenter));
        m_body->setVisible(false);
    } else {
        changeToBodyPiece();
    }
    if (m_head && chance(60)) throwBombHead();
    changeBlack(m_boat, {50, 50, 50});
    if (m_gold && heading() < 0) m_gold->setColor(color::kBlack);
    keelOver(topple());
    if (!m_boat) return;

    const int height = firstPlusRandomBelow(100, 100);
    m_boat->run(jumpBy(randomBetween(0.8f, 1.4f), {10, -40}, height));
    const int spin = firstPlusRandomBelow(-180, 360);
    m_boat->run(rotateBy(randomBetween(0.8f, 1.4f), spin));
}

Action BasMultiAnimRole::topple() const {
    return sequence(delay(1), rotateBy(0.5f, heading() * kTipDegrees));
}

void BasMultiAnimRole::slump() {
    keelOver(sequence(moveBy(0.3f, {0, -10}), rotateBy(0.3f, heading() * 20)));
}

void BasMultiAnimRole::keelOver(Action fall) {
    throwBody();
    run(sequence(std::move(fall), call([this] { onRotFinished(); })));
}

void BasMultiAnimRole::changeBlack(BasAnimSprite* part, Color color) {
    if (!part) return;
    part->end();
    part->setColor(color);
}

// The head

void BasMultiAnimRole::throwHead() {
    if (!m_head || m_head->parent() != this) return;
    const int reach = firstPlusRandomBelow(250, 100);
    const int height = firstPlusRandomBelow(40, 100);
    flingHead(0.6f, reach, height, firstPlusRandomBelow(200, 200));
}

void BasMultiAnimRole::throwBombHead() {
    m_head->setColor({80, 80, 80});
    m_hitPoint = toMap(worldPointOf(*m_head, anchor::kBottom));
    handleHitBloodEffect();
    const int reach = firstPlusRandomBelow(200, 100);
    const int height = firstPlusRandomBelow(140, 200);
    flingHead(0.9f, reach, height, firstPlusRandomBelow(400, 300));
}

void BasMultiAnimRole::flingHead(float seconds, int reach, int height, int spin) {
    setAdrift(*m_head, zOrder());
    m_head->playInLoop(kForever);
    m_head->run(sequence(
        together(jumpBy(seconds, {randomSign() * reach, -20}, height), rotateBy(seconds, spin)),
        removeSelf()));
}

// Sinking

void BasMultiAnimRole::throwBody() {
    m_waterLine.dive();
}

void BasMultiAnimRole::onRotFinished() {
    const Sinking& sinking = m_traits.sinking;
    run(sequence(moveBy(sinking.seconds, {0, -sinking.depth * m_waterLine.outline().size.height}),
                 call([this] { onDieFinished(); })));
}

void BasMultiAnimRole::onDieFinished() {
    if (Node* container = m_waterLine.container()) container->setVisible(false);
    BasAnimSprite* splash = m_waterLine.splash();
    if (!splash) return onAnimFinished();
    splash->run(sequence(fadeOut(0.5f), call(this, [this] { onAnimFinished(); })));
}

void BasMultiAnimRole::onAnimFinished() {
    leaveBattle();
}

void BasMultiAnimRole::leaveBattle() {
    m_field.removeNpc(this);
    removeFromParent();
}
