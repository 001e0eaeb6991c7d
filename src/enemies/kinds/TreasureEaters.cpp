/*
 * Turns a swimmer into an eater: at the steal line it moves to a spot by the treasure, swaps its
 * swimming parts for an eating body, and bites. The cycle has no timer of its own, as the finish
 * callback of the eating body starts the next bite. The template holds all this for both base
 * classes, and the two kinds add their own parts.
 */
#include "enemies/kinds/TreasureEaters.h"

#include "enemies/Chance.h"
#include "engine/action/Actions.h"

using namespace engine;

namespace {

constexpr float kApproachSpeed = 200;
/// Borrowed by both eaters from the clankers' pictures.
constexpr char kEatingSpray[] = "npc6_spray";
/// The little mermaids swim in the rivet sharks' spray.
constexpr char kSwimmingSpray[] = "npc10_spray";

}  // namespace

template <class Swimmer>
void TreasureEater<Swimmer>::handleSteal() {
    this->m_theft.stopForTreasure();
    const Point here = this->position();
    const Point spot{here.x - randomBelow(60), firstPlusRandomBelow(170, 180)};
    // The time comes from the vertical way alone: from y 400 to y 200 it is 200 / 200 = 1 second,
    // however far to the left the spot lies.
    this->run(sequence(moveTo(std::abs(here.y - spot.y) / kApproachSpeed, spot),
                       call([this] { onMoveFinished(); })));
}

template <class Swimmer>
void TreasureEater<Swimmer>::onMoveFinished() {
    this->setBaseSpeed(0);
    this->removePart(this->m_body);
    this->removePart(this->m_spray);
    this->m_body = this->addPart(this->look("_eat"), {});
    this->m_body->setAnimFinishCB({this, &TreasureEater::onEatFinished});
    this->m_spray = this->addPart(kEatingSpray, {-5, -46});
    this->setScale(randomBetween(0.81f, 1.01f));
    bite(true);
}

template <class Swimmer>
void TreasureEater<Swimmer>::bite(bool withSound) {
    this->m_body->playInLoop(1);
    this->m_field.stealTreasure(this->getStealGold(), withSound);
}

template <class Swimmer>
void TreasureEater<Swimmer>::onEatFinished() {
    if (this->isLive()) return bite(false);
    // A role found dead when the animation ends leaves here, but one taken by the evil god does
    // not, since EvilPull::pay() ends it.
    if (!this->m_evilPull.hasTaken()) this->leaveBattle();
}

template class TreasureEater<BasLeapingRole>;
template class TreasureEater<BasMultiAnimRole>;

Npc17AnimRole::Npc17AnimRole(BattleField& field) : TreasureEater(field, 10.f) {}

void Npc17AnimRole::initById(NpcKind kind) {
    TreasureEater::initById(kind);
    addWave({0, 10});
    startLeaping({"_body", "_show", "_hide"});
}

void Npc17AnimRole::handleSteal() {
    stopLeaping();
    // A leap may have left the body hidden or off its place, and the swim to the treasure needs it
    // shown at the origin.
    m_body->setPosition({});
    m_body->setVisible(true);
    TreasureEater::handleSteal();
}

Npc19AnimRole::Npc19AnimRole(BattleField& field)
    : TreasureEater(field, RoleTraits{.shotPercent = 60, .fire = RoleTraits::Fire::Smoulders}) {}

void Npc19AnimRole::initById(NpcKind kind) {
    TreasureEater::initById(kind);
    m_spray = addPart(kSwimmingSpray, {17, -8}, 1);
    m_body = addPart(look("_move"), {-5, 14});
}
