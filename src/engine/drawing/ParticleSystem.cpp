/*
 * Gives birth to particles from a recipe, moves them and draws them. Each update first emits what
 * is due, then ages and moves all particles, newborn ones included, and last drops the dead. m_due
 * carries fractions of a birth between updates, and m_elapsed runs until m_duration switches
 * m_emitting off; particles already born live on after that.
 */
#include "engine/drawing/ParticleSystem.h"

#include <algorithm>

#include "engine/files/FileCache.h"
#include "engine/render/Canvas.h"

namespace engine {
namespace {

/// Apart from the game's generator, so that a change of looks never changes a battle.
struct Seeds : Random {};

std::uint8_t toByte(float fraction) {
    // A negative fraction, or one that is not a number, fails the comparison and gives 0.
    return fraction > 0 ? static_cast<std::uint8_t>(std::min(fraction, 1.f) * 255) : 0;
}

// Divides by the life without a check: update drops each particle whose age has reached its life
// before it can be drawn, so a life of 0 never gets here.
Particle::Look lookOf(const Particle& particle) {
    Particle::Look look;
    for (std::size_t i = 0; i < look.size(); ++i)
        look[i] = std::lerp(particle.first[i], particle.last[i], particle.age / particle.life);
    return look;
}

}  // namespace

// The recipe must be declared before m_duration, which is initialised from it.
ParticleSystem::ParticleSystem(const std::string& plistPath)
    : m_recipe(loadOnce<ParticleRecipe>(plistPath)),
      m_random(instance<Seeds>().next()),
      m_duration(m_recipe->duration) {
    scheduleUpdate();
}

void ParticleSystem::restart() {
    m_particles.clear();
    m_elapsed = m_due = 0;
    m_emitting = true;
    scheduleUpdate();
}

void ParticleSystem::emit(float seconds) {
    m_due += m_recipe->rate * seconds;
    // At 50 a second, a step of 0.05 seconds makes 2.5 due: two are born and 0.5 waits for the
    // next step.
    for (; m_due >= 1 && particleCount() < m_recipe->maxParticles; --m_due)
        m_particles.push_back(m_recipe->makeParticle(m_random));
    // While the system is full, births held back do not pile up, so no burst follows when room
    // comes free.
    m_due = std::min(m_due, 1.f);
    m_elapsed += seconds;
    // A negative duration emits without end; 0 stops after the first step.
    if (m_duration >= 0 && m_elapsed >= m_duration) m_emitting = false;
}

void ParticleSystem::update(float seconds) {
    if (m_emitting) emit(seconds);
    for (Particle& particle : m_particles) {
        particle.age += seconds;
        particle.velocity += m_recipe->gravity * seconds;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    std::erase_if(m_particles, [](const Particle& each) { return each.age >= each.life; });
    // Last, so that no member is used after the node has left its parent.
    if (m_removeWhenDone && !m_emitting && m_particles.empty()) removeFromParent();
}

void ParticleSystem::draw(Canvas& canvas, const Affine& toWorld) {
    if (!m_recipe->picture) return;
    const SpriteFrame& picture = *m_recipe->picture;
    const Affine centered{.tx = -picture.size.width / 2, .ty = -picture.size.height / 2};
    for (const Particle& particle : m_particles) {
        const auto [width, red, green, blue, alpha] = lookOf(particle);
        // The width sets one scale for both directions: 16 for a picture 32 wide halves its height
        // as well. A negative width counts as 0.
        const float scale = std::max(width, 0.f) / picture.size.width;
        const float cos = scale * std::cos(toRadians(particle.rotation));
        const float sin = scale * std::sin(toRadians(particle.rotation));
        const Affine placed{cos, sin, -sin, cos, particle.position.x, particle.position.y};
        // Applied from the right: the picture's middle moves to the origin first, so that it turns
        // and scales about its middle, not its corner.
        canvas.drawFrame(picture, toWorld * placed * centered,
                         {.color = {toByte(red), toByte(green), toByte(blue)},
                          .opacity = toByte(alpha),
                          .additive = m_recipe->additive});
    }
}

}  // namespace engine
