/*
 * Sets up a cargo boat whose speed and visible load follow the gate's rate, brings it in with a
 * short final move, and lets a touch destroy it.
 */
#include "enemies/kinds/PumpkinRole.h"

#include "engine/action/Actions.h"

using namespace engine;

void PumpkinRole::initById(NpcKind kind) {
    BasAnimRole::initById(kind);
    const float rate = gateSpeedRate();
    setBaseSpeed(m_npcData.speed * rate);
    m_boat = addPart("boat1", {});
    m_spray = addPart("waterspray", {-14, -20}, -1);

    // The lighter the load, the faster the boat.
    const int load = rate >= 1.2f ? 1 : rate >= 1 ? 2 : 3;
    // A rate of 1.2 shows load 1, 1.0 shows 2 and 0.9 shows 3.
    Sprite* cargo = m_boat->addChild(Sprite::fromFrame(look(load, ".png")));
    cargo->setPosition({47, 40});
    const float half = m_boat->getOnceLoopTime() / 2;
    // Rise and fall each take half the boat's loop, keeping cargo and boat in step.
    cargo->run(repeatForever(sequence(moveBy(half, {0, 0.8f}), moveBy(half, {0, -0.8f}))));
}

void PumpkinRole::handleKillType() {
    m_theft.stopForTreasure();
    run(sequence(moveBy(0.5f, {50, 0}), call([this] { m_theft.onKillTypeStage1Finished(); })));
}

bool PumpkinRole::getHurt(Point, int) {
    if (isLive()) die(Death::ForBoat);
    return true;
}
