/*
 * Runs an enemy whose body look depends on m_stolen: taking gold swaps the body, and the same flag
 * later picks the set of broken pieces. Both ways of dying end in dieForHp, a bomb only blackening
 * the body first.
 */
#include "enemies/kinds/Npc11AnimRole.h"

#include "core/SoundMgr.h"
#include "enemies/Chance.h"
#include "engine/action/Actions.h"
#include "engine/base/Strings.h"

using namespace engine;

Npc11AnimRole::Npc11AnimRole(BattleField& field)
    : BasMultiAnimRole(field, {.enrages = false, .fire = RoleTraits::Fire::Smoulders}) {}

void Npc11AnimRole::initById(NpcKind kind) {
    BasMultiAnimRole::initById(kind);
    m_body = addPart(look("_body"), {0, 20});
    m_body->setScale(1.2f);
    m_spray = addPart(look("_spray"), {0, -30});
    playEffect(SoundId::SpartanArrives);
}

void Npc11AnimRole::addStolenGold() {
    m_stolen = true;
    swapPart(m_body, look("_body2"));
}

bool Npc11AnimRole::changeToBodyPiece() {
    // Laden, it draws one of pieces 1 to 3; otherwise 1 or 2.
    const std::string frame = m_stolen
                                  ? look("_gold_bodypiece_", firstPlusRandomBelow(1, 3), ".png")
                                  : look("_bodypiece_", firstPlusRandomBelow(1, 2), ".png");
    replaceByPiece(*m_body, frame)->run(fadeIn(0.2f));
    // The old body has to be visible here to fade out during the same 0.2 seconds in which the
    // piece fades in.
    m_body->setVisible(true);
    m_body->run(fadeOut(0.2f));
    return true;
}

void Npc11AnimRole::dieForHp() {
    m_body->end();
    m_deaths.keelOver(together(moveBy(0.3f, {0, -15}), rotateBy(0.3f, heading() * 15)));
}

void Npc11AnimRole::dieForBomb() {
    Deaths::changeBlack(m_body, color::kBlack);
    dieForHp();
}
