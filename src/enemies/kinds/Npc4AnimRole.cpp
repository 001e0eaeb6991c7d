/*
 * Runs a swimmer whose body is exchanged for a holed one when wounded, and for a separate wreck
 * sprite when it dies. Gold and hole both carry over into the choice of wreck.
 */
#include "enemies/kinds/Npc4AnimRole.h"

#include "engine/action/Actions.h"
#include "engine/base/Strings.h"

using namespace engine;

Npc4AnimRole::Npc4AnimRole(BattleField& field)
    : BasMultiAnimRole(field, {.fire = RoleTraits::Fire::Smoulders,
                               .sinking = {.depth = 1.2f, .splash = Sinking::Splash::Flat}}) {}

void Npc4AnimRole::initById(NpcKind kind) {
    BasMultiAnimRole::initById(kind);
    m_body = addPart(look("_body"), {});
    attach(*m_body, look("_footwater"), {10.5f, 10.5f});
    m_spray = addPart("waterspray", {-14, -19.6f}, -1);
}

void Npc4AnimRole::addStolenGold() {
    m_gold = attach(*this, "gold3", {12.6f, 21});
    startAllAnim();
}

void Npc4AnimRole::changeBody() {
    if (!takesWound(m_bodyHoled)) return;
    swapPart(m_body, look("_body_hole"));
    showWound(*m_body, Point{0.8f, 0.8f});
}

void Npc4AnimRole::dieForHp() {
    m_deaths.playDeathCry();
    const bool withGold = m_gold && isMirrored();
    // The frame name is put together from the state: gold while mirrored, plus a hole, gives
    // "_dead_gold_hole.png".
    Sprite* wreck = addChild(Sprite::fromFrame(look("_dead", withGold ? "_gold" : "",
                                                    m_bodyHoled ? "_hole" : "", ".png")),
                             1);
    wreck->setPosition({10, -22});
    wreck->setRotation(70);
    // The wreck rocks between 70 and 80 degrees, once every 0.4 seconds.
    wreck->run(repeatForever(sequence(rotateBy(0.2f, 10), rotateBy(0.2f, -10))));

    m_deaths.keelOver(rotateBy(0.5f, -60 * facing()));
    // The wreck is a child of the role, so it keels over with it in place of the body.
    removePart(m_body);
    if (m_gold) m_gold->setVisible(false);
}
