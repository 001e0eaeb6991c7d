// BasMultiAnimRole: the faces of fire, ice, lightning, wind, the evil god's pull and the lunges,
// whose work is in their parts; and the holding of every motion of the figure.
#include "enemies/BasMultiAnimRole.h"

using namespace engine;

namespace {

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
    m_lightning.strike(area, damage);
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
