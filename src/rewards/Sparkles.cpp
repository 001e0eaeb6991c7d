/*
 * Adds a particle burst to a node at a random whole-number point.
 */
#include "rewards/Sparkles.h"

#include "engine/base/Random.h"
#include "engine/drawing/ParticleSystem.h"

using namespace engine;

void addSparkles(Node* parent, Size area) {
    constexpr int kZ = 100;
    auto* burst = parent->addChild(make<ParticleSystem>("vorgle/burstpar.plist"), kZ);
    burst->setRemoveWhenDone(true);
    // The cast drops fractions, so the area must measure at least 1 each way.
    const int x = randomBelow(static_cast<int>(area.width));
    const int y = randomBelow(static_cast<int>(area.height));
    burst->setPosition({x, y});
}
