/*
 * Runs an armoured swimmer whose body look follows two flags, laden and holed, through updateBody,
 * so gold and wounds may come in either order. Burn and bomb damage is raised before it reaches
 * the base code. Its two deaths differ in how the head may fly off and how the body tips over.
 */
#include "enemies/kinds/Npc6AnimRole.h"

#include <algorithm>

#include "enemies/Chance.h"
#include "engine/action/Actions.h"
#include "engine/base/Strings.h"

using namespace engine;

namespace {

constexpr float kTopSpeed = 50;
constexpr int kFireFactor = 150;
constexpr int kLeastBombPercent = 20;

}  // namespace

Npc6AnimRole::Npc6AnimRole(BattleField& field)
    : BasMultiAnimRole(field, {.hide = RoleTraits::Hide::RingingMetal,
                               .headSound = RoleTraits::HeadSound::MetalOnKill,
                               .enrages = false,
                               .holedHead = true,
                               .sinking = {.depth = 1.2f, .splash = Sinking::Splash::None}}) {}

void Npc6AnimRole::initById(NpcKind kind) {
    BasMultiAnimRole::initById(kind);
    // The limit only lowers the speed: 70 becomes 50, while 30 stays.
    setBaseSpeed(std::min(m_baseSpeedX, kTopSpeed));
    m_spray = addPart(look("_spray"), {-14, -31.5f}, 1);
    m_head = addPart(look("_head"), {-6.3f, 43.4f});
    m_body = addPart(look("_body"), {-7, 0});
}

void Npc6AnimRole::updateBody() {
    // The two parts combine freely: laden and holed together give "_gold_hole".
    swapPart(m_body, look(m_laden ? "_gold" : "_body", m_bodyHoled ? "_hole" : ""));
}

void Npc6AnimRole::addStolenGold() {
    m_stolen = m_laden = true;
    updateBody();
    startAllAnim();
}

void Npc6AnimRole::changeBody() {
    if (!takesWound(m_bodyHoled)) return;
    updateBody();
    showWound(*m_body, std::nullopt);
}

void Npc6AnimRole::addBurn(const Rect& area, int rounds, int damage) {
    // A burn of 2 is passed on as 300.
    BasMultiAnimRole::addBurn(area, rounds, damage * kFireFactor);
}

void Npc6AnimRole::hurtByBomb(int damage) {
    // A bomb costs at least a fifth of the life in m_npcData: with a life of 500, damage of 30
    // becomes 100, and 150 stays.
    hurtRiderByBomb(std::max(damage, m_npcData.life * kLeastBombPercent / 100));
}

bool Npc6AnimRole::changeToBodyPiece() {
    const char* piece = m_stolen ? "_gold_bodypiece_" : "_bodypiece_";
    return replaceByPiece(*m_body, look(piece, firstPlusRandomBelow(1, 3), ".png"), 3);
}

void Npc6AnimRole::dieForHp() {
    m_deaths.playDeathCry();
    if (chance(49)) m_deaths.throwHead();
    m_deaths.keelOver(rotateBy(0.5f, heading() * 20));
}

void Npc6AnimRole::dieForBomb() {
    // The head is darkened before it may be thrown, so it is already scorched when it flies.
    m_head->setColor({40, 40, 40});
    if (chance(60)) m_deaths.throwBombHead();
    Deaths::changeBlack(m_body, color::kBlack);
    m_deaths.keelOver(m_deaths.topple());
}

void Npc6AnimRole::throwBody() {
    // Its wake stays on the water while it goes down.
    setAdrift(*m_spray, m_spray->zOrder());
    m_spray->setPositionY(m_spray->position().y - 2);
    BasMultiAnimRole::throwBody();
}
