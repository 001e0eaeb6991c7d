// BasMultiAnimRole: fire, ice, lightning, wind, the evil god's pull, and lunges.
#include "core/Resources.h"
#include "enemies/BasMultiAnimRole.h"
#include "enemies/Chance.h"
#include "engine/action/Actions.h"

using namespace engine;

namespace {

constexpr int kLightningZ = 10;

void forFigure(Node& role, void (Node::*change)()) {
    (role.*change)();
    for (Node* part : role.children()) {
        (part->*change)();
        for (Node* detail : part->children()) (detail->*change)();
    }
}

}  // namespace

// Fire

Point BasMultiAnimRole::getBurnFirePositon() const {
    return m_body->contentSize().center();
}

void BasMultiAnimRole::addBurn(const Rect& area, int rounds, int damage) {
    m_burning.start(area, rounds, damage);
}

// Ice

void BasMultiAnimRole::setFreeze(const Rect& area, float seconds) {
    if (isInFreeze() || isTreeWind()) return;
    m_burning.putOut();
    m_ice.freeze(area, seconds);
}

void BasMultiAnimRole::freezeAllAnim() {
    forFigure(*this, &Node::pause);
}

void BasMultiAnimRole::unfreezeAllAnim() {
    forFigure(*this, &Node::resume);
}

// Lightning

void BasMultiAnimRole::setElectric(const Rect& area, int damage) {
    // What misses the body jumps to the head, wherever that is.
    const Part& struck = touches(m_body, area) ? m_body : m_head;
    if (!mayTouch(area) || !struck) return;
    m_hitPoint = boxOf(*struck).center();
    hurtBody(damage);
    if (!isLive()) return creditKillIfDead();

    handleHitEffect();
    BasAnimSprite* crackle =
        struck->addChild(animSprite("light_effect5"), kLightningZ, kLightningTag);
    crackle->setPosition(struck->contentSize().center());
    crackle->removeWhenFinished = true;
    crackle->playInLoop(4);
}

// Wind

void BasMultiAnimRole::setTreeWind(Point center, float seconds) {
    if (isTreeWind()) return;
    m_burning.putOut();
    m_ice.thaw();
    m_wind.blow(center, seconds);
}

// The evil god

void BasMultiAnimRole::setEvilAttract(Point evilGod) {
    m_burning.putOut();
    m_ice.thaw();
    m_evilPull.pull(evilGod);
}

// Lunges

void BasMultiAnimRole::handlePushEffect() {
    m_lunges.push();
}
