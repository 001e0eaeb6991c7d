/*
 * Builds an enemy from a spray and a body, gives it its own answer to ice, and marks its wound by
 * attaching a hole to the body.
 */
#include "enemies/kinds/Npc15AnimRole.h"

#include "engine/action/Actions.h"

using namespace engine;

Npc15AnimRole::Npc15AnimRole(BattleField& field)
    : BasMultiAnimRole(field, {.fire = RoleTraits::Fire::Smoulders}) {}

void Npc15AnimRole::initById(NpcKind kind) {
    BasMultiAnimRole::initById(kind);
    m_spray = addPart("waterspray", {-8, -18}, 1);
    m_body = addPart(look("_body"), {});
}

void Npc15AnimRole::setFreeze(const Rect& area, float seconds) {
    if (isInFreeze() || !touches(m_body, area)) return;
    // The ice is scaled to the body's width: a body 60 wide under ice 120 wide gives 0.5.
    m_ice.encase({}, m_body->contentSize().width / Ice::size().width, seconds);
    m_body->end();
}

void Npc15AnimRole::changeBody() {
    if (!takesWound(m_bodyHoled)) return;
    attach(*m_body, look("_hole"), {50, 35});
    showWound(*m_body, Point{0.8f, 0.8f});
}

void Npc15AnimRole::dieForHp() {
    m_deaths.keelOver(rotateBy(0.5f, -heading() * 30));
}
