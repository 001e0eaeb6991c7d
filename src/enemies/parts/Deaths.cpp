#include "enemies/parts/Deaths.h"

#include "core/Resources.h"
#include "core/SoundMgr.h"
#include "enemies/BasMultiAnimRole.h"
#include "enemies/Chance.h"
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
    if (chance(49)) return m_role.dieForBoat();
    throwHead();
    keelOver(rotateBy(0.5f, m_role.heading() * kTipDegrees));
}

void Deaths::forBoat() {
    playEffect(sounds::kBoatSink.any());
    playDeathCry();
    keelOver(rotateBy(0.5f, -m_role.heading() * kTipDegrees));
}

void Deaths::forBomb() {
    BasMultiAnimRole& role = m_role;
    playDeathCry();
    if (role.m_body && chance(50)) {
        role.m_field.addBodyExplode(role.worldPointOf(*role.m_body, anchor::kCenter));
        role.m_body->setVisible(false);
    } else {
        role.changeToBodyPiece();
    }
    if (role.m_head && chance(60)) throwBombHead();
    changeBlack(role.m_boat, {50, 50, 50});
    if (role.m_gold && role.heading() < 0) role.m_gold->setColor(color::kBlack);
    keelOver(topple());
    if (!role.m_boat) return;

    const int height = firstPlusRandomBelow(100, 100);
    role.m_boat->run(jumpBy(randomBetween(0.8f, 1.4f), {10, -40}, height));
    const int spin = firstPlusRandomBelow(-180, 360);
    role.m_boat->run(rotateBy(randomBetween(0.8f, 1.4f), spin));
}

Action Deaths::topple() const {
    return sequence(delay(1), rotateBy(0.5f, m_role.heading() * kTipDegrees));
}

void Deaths::slump() {
    keelOver(sequence(moveBy(0.3f, {0, -10}), rotateBy(0.3f, m_role.heading() * 20)));
}

void Deaths::keelOver(Action fall) {
    m_role.throwBody();
    m_role.run(sequence(std::move(fall), call([this] { m_role.onRotFinished(); })));
}

void Deaths::changeBlack(BasAnimSprite* part, Color color) {
    if (!part) return;
    part->end();
    part->setColor(color);
}

// The head

void Deaths::throwHead() {
    if (!m_role.m_head || m_role.m_head->parent() != &m_role) return;
    const int reach = firstPlusRandomBelow(250, 100);
    const int height = firstPlusRandomBelow(40, 100);
    flingHead(0.6f, reach, height, firstPlusRandomBelow(200, 200));
}

void Deaths::throwBombHead() {
    BasMultiAnimRole& role = m_role;
    role.m_head->setColor({80, 80, 80});
    role.m_hitPoint = role.toMap(role.worldPointOf(*role.m_head, anchor::kBottom));
    role.handleHitBloodEffect();
    const int reach = firstPlusRandomBelow(200, 100);
    const int height = firstPlusRandomBelow(140, 200);
    flingHead(0.9f, reach, height, firstPlusRandomBelow(400, 300));
}

void Deaths::flingHead(float seconds, int reach, int height, int spin) {
    BasAnimSprite& head = *m_role.m_head;
    m_role.setAdrift(head, m_role.zOrder());
    head.playInLoop(kForever);
    head.run(sequence(
        together(jumpBy(seconds, {randomSign() * reach, -20}, height), rotateBy(seconds, spin)),
        removeSelf()));
}

// Sinking

void Deaths::sink() {
    const Sinking& sinking = m_role.m_traits.sinking;
    const float depth = sinking.depth * m_role.m_waterLine.outline().size.height;
    m_role.run(
        sequence(moveBy(sinking.seconds, {0, -depth}), call([this] { m_role.onDieFinished(); })));
}

void Deaths::vanish() {
    if (Node* container = m_role.m_waterLine.container()) container->setVisible(false);
    BasAnimSprite* splash = m_role.m_waterLine.splash();
    if (!splash) return m_role.onAnimFinished();
    splash->run(sequence(fadeOut(0.5f), call(&m_role, [this] { m_role.onAnimFinished(); })));
}
