/*
 * Assembles a rider from a boat, a flag, a head, a body and a separate shield and arm, and changes
 * that set as he takes gold or breaks up. The rest of his behaviour comes from the traits passed
 * to the base.
 */
#include "enemies/kinds/Npc12AnimRole.h"

using namespace engine;

Npc12AnimRole::Npc12AnimRole(BattleField& field)
    : BasMultiAnimRole(field, {.headPercent = 400,
                               .sturdyBoat = true,
                               .scalesWithGate = true,
                               .headSound = RoleTraits::HeadSound::None,
                               .enrages = false,
                               .fire = RoleTraits::Fire::Smoulders,
                               .holedHead = true,
                               .shedsHeadPieces = false}) {}

void Npc12AnimRole::initById(NpcKind kind) {
    BasMultiAnimRole::initById(kind);
    m_boat = addPart("boat3", {});
    m_spray = addPart("waterspray", {-14, -19.6f}, -1);
    attach(*m_boat, look("_flag"), {21, 70});
    m_shield = attach(*this, look("_shield"), {-7, 14}, 5);
    m_head = addPart(look("_head"), {3.5f, 73.5f}, 2);
    // At 6 the arm is drawn over the shield at 5.
    m_arm = attach(*this, look("_arm1"), {0, 45}, 6);
    m_body = addPart(look("_body"), {0, 24.5f});
}

void Npc12AnimRole::addStolenGold() {
    m_stolen = true;
    removePart(m_arm);
    swapPart(m_body, look("_body2"), {17.5f, 14});
    // Started after the swap, so that the new body is animated too.
    startAllAnim();
    m_shield->playInLoop(kForever);
}

bool Npc12AnimRole::changeToBodyPiece() {
    replaceByPiece(*m_body, look(m_stolen ? "_gold_bodypiece_1" : "_bodypiece_1", ".png"));
    // Body and shield break together, but only the shield's result is returned.
    return replaceByPiece(*m_shield, look("_shieldpiece_1", ".png"));
}
