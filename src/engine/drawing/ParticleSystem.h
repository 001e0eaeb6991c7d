// Sparks and bubbles, as a property list describes them. It starts emitting at once.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "engine/drawing/ParticleRecipe.h"
#include "engine/scene/Node.h"

namespace engine {

class ParticleSystem : public Node {
public:
    explicit ParticleSystem(const std::string& plistPath);

    /// Removes itself after its last particle.
    void setRemoveWhenDone(bool remove) { m_removeWhenDone = remove; }
    void restart();
    int particleCount() const { return static_cast<int>(m_particles.size()); }

    void update(float seconds) override;

protected:
    void draw(Canvas& canvas, const Affine& toWorld) override;

private:
    void emit(float seconds);

    std::shared_ptr<const ParticleRecipe> m_recipe;
    std::vector<Particle> m_particles;
    Random m_random;
    float m_duration;
    float m_elapsed = 0;
    float m_due = 0;
    bool m_emitting = true;
    bool m_removeWhenDone = false;
};

}  // namespace engine
