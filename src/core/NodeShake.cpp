/*
 * Sets the node to a fresh random offset at each `seek`, measured from the position saved in
 * `start`. Because the offsets never build on each other, the node cannot drift, and `finish`
 * restores the exact place.
 */
#include "core/NodeShake.h"

#include "engine/base/Random.h"
#include "engine/scene/Node.h"

using namespace engine;

namespace {

float stray(float strength) {
    // Maps a draw from 0 to 1 onto both directions: 0.75 at strength 10 gives 5.
    return (2 * randomUnit() - 1) * strength;
}

}  // namespace

Action NodeShake::create(float seconds, float strength) {
    return createWithStrength(seconds, strength, strength);
}

Action NodeShake::createWithStrength(float seconds, float strengthX, float strengthY) {
    return std::make_unique<NodeShake>(seconds, Point{strengthX, strengthY});
}

void NodeShake::start(Playback& playback) {
    m_home = playback.node->position();
}

void NodeShake::seek(Playback& playback, double seconds) {
    const float x = stray(m_strength.x);
    const float y = stray(m_strength.y);
    // The reach grows with the time played: at 0.5 s of 2 s, strength 8 strays at most 2.
    playback.node->setPosition(m_home + Point{x, y} * static_cast<float>(seconds / duration()));
}

void NodeShake::finish(Playback& playback) {
    playback.node->setPosition(m_home);
}
