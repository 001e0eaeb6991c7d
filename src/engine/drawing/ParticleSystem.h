// Sparks and bubbles, as a property list describes them. It starts emitting at once.
#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace engine {

class ParticleSystem : public Node {
public:
    explicit ParticleSystem(const std::string& plistPath);

    /// Removes itself after its last particle.
    void setRemoveWhenDone(bool remove);
    /// Seconds of emission; `kForever` for no end.
    void setDuration(float seconds);
    void stopEmitting();
    void restart();
};

}  // namespace engine
