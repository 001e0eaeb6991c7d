/*
 * Builds an enemy from a spray and a body; shots and bombs end it alike, with a cry and the shared
 * slump.
 */
#include "enemies/kinds/Npc10AnimRole.h"

Npc10AnimRole::Npc10AnimRole(BattleField& field)
    : BasMultiAnimRole(field, {.shotPercent = 60,
                               .hide = RoleTraits::Hide::Sparks,
                               .fire = RoleTraits::Fire::Smoulders}) {}

void Npc10AnimRole::initById(NpcKind kind) {
    BasMultiAnimRole::initById(kind);
    m_spray = addPart(look("_spray"), {0, -5.6f}, 1);
    m_body = addPart(look("_body"), {0, 14});
}

void Npc10AnimRole::dieForHp() {
    m_deaths.playDeathCry();
    m_deaths.slump();
}
