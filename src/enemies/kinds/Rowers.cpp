/*
 * Builds three rowing enemies from one shared base, which adds the boat, spray, head and body, and
 * later the gold, all placed from the Layout that each kind's constructor passes in. Boat, spray
 * and gold use fixed picture names, while those of the head and body go through look(). Anything
 * that touches m_body relies on initById having run first.
 */
#include "enemies/kinds/Rowers.h"

#include "enemies/Chance.h"
#include "engine/base/Strings.h"

using namespace engine;

void BasRowerRole::initById(NpcKind kind) {
    BasMultiAnimRole::initById(kind);
    m_boat = addPart("boat", {});
    m_spray = addPart("waterspray", m_layout.spray, -1);
    // With headInFront the head gets z 2 over the body's 1. Without it both get 0, and the head is
    // added first so that the body covers it, so these two lines must keep their order.
    m_head = addPart(look("_head"), m_layout.head, m_layout.headInFront ? 2 : 0);
    m_body = addPart(look("_body"), m_layout.body, m_layout.headInFront ? 1 : 0);
}

void BasRowerRole::addStolenGold() {
    m_gold = attach(*this, "gold1", m_layout.gold);
    startAllAnim();
}

bool BasRowerRole::changeToBodyPiece() {
    return replaceByPiece(*m_body, look("_bodypiece_", firstPlusRandomBelow(1, 3), ".png"));
}

Npc1AnimRole::Npc1AnimRole(BattleField& field)
    : BasRowerRole(
          field, {.scalesWithGate = true, .holedHead = true},
          {.spray = {-14, -20}, .head = {-6.3f, 43.4f}, .body = {-7, 0}, .gold = {15.4f, 15.4f}}) {}

Npc2AnimRole::Npc2AnimRole(BattleField& field)
    : BasRowerRole(field,
                   {.headPercent = 25,
                    .headFirst = true,
                    .scalesWithGate = true,
                    .headSound = RoleTraits::HeadSound::WoodOnHit,
                    .holedHead = true},
                   {.spray = {-21, -20},
                    .head = {-7, 63},
                    .body = {-27, 45},
                    .gold = {15, 15},
                    .headInFront = true}) {}

void Npc2AnimRole::addStolenGold() {
    BasRowerRole::addStolenGold();
    attach(*m_body, "gold2", {42, 14});
}

Npc3AnimRole::Npc3AnimRole(BattleField& field)
    : BasRowerRole(
          field, {.scalesWithGate = true, .holedHead = true},
          {.spray = {-14, -19.6f}, .head = {-6.3f, 42}, .body = {-7, 0}, .gold = {15.4f, 15.4f}}) {}
