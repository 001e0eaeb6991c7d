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
    attach(*m_boat, "npc12_flag", {21, 70});
    m_shield = attach(*this, "npc12_shield", {-7, 14}, 5);
    m_head = addPart("npc12_head", {3.5f, 73.5f}, 2);
    m_arm = attach(*this, "npc12_arm1", {0, 45}, 6);
    m_body = addPart("npc12_body", {0, 24.5f});
}

void Npc12AnimRole::addStolenGold() {
    m_stolen = true;
    removePart(m_arm);
    swapPart(m_body, "npc12_body2", {17.5f, 14});
    startAllAnim();
    m_shield->playInLoop(kForever);
}

bool Npc12AnimRole::changeToBodyPiece() {
    replaceByPiece(*m_body, m_stolen ? "npc12_gold_bodypiece_1.png" : "npc12_bodypiece_1.png");
    return replaceByPiece(*m_shield, "npc12_shieldpiece_1.png");
}
