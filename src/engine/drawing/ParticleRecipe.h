// What a particle file says: how many particles, for how long, and what each is like at birth.
// docs/assets.md lists the keys. An unreadable file gives a recipe for no particles.
#pragma once

#include <array>
#include <string>

#include "engine/base/Random.h"
#include "engine/drawing/SpriteFrame.h"

namespace engine {

struct Particle {
    /// Width, red, green, blue and alpha: what changes evenly from birth to death.
    using Look = std::array<float, 5>;

    float age = 0;
    float life = 0;
    Point position;
    Point velocity;
    float rotation = 0;
    float spin = 0;
    Look first{};
    Look last{};
};

class ParticleRecipe {
public:
    explicit ParticleRecipe(const std::string& plistPath);

    Particle makeParticle(Random& random) const;

    SpriteFramePtr picture;
    bool additive = false;
    int maxParticles = 0;
    float duration = 0;
    float rate = 0;
    Point gravity;

private:
    struct Range {
        float middle = 0;
        float variance = 0;

        float pick(Random& random) const { return middle + variance * (2 * random.unit() - 1); }
    };

    Range m_life, m_x, m_y, m_angle, m_speed, m_rotation, m_spin;
    std::array<Range, Particle::Look{}.size()> m_first, m_last;
};

}  // namespace engine
