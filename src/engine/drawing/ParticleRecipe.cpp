/*
 * Reads a particle property list once into ranges and plain settings, from which any number of
 * particles can then be made. Each range is a middle and a variance, and makeParticle picks one
 * value from each. It changes nothing in the recipe: the generator passed in holds the only state
 * that moves on.
 */
#include "engine/drawing/ParticleRecipe.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/drawing/SpriteFrameCache.h"
#include "engine/drawing/TextureCache.h"
#include "engine/files/PropertyList.h"

namespace engine {
namespace {

constexpr float kMostParticles = 5000;
// In the order of Particle::Look, since the index here is also the index into the looks. The names
// complete keys such as startSize and endAlpha.
constexpr std::array kLookKeys{"Size", "Red", "Green", "Blue", "Alpha"};

}  // namespace

ParticleRecipe::ParticleRecipe(const std::string& plistPath) {
    const std::optional<PropertyList> file = PropertyList::read(plistPath);
    if (!file) {
        reportMissing("particle file", plistPath);
        return;
    }
    const PropertyList& keys = *file;
    const auto range = [&](const std::string& key) {
        return Range{keys[key].number(), keys[key + "Variance"].number()};
    };
    m_life = range("life");
    m_x = range("x");
    m_y = range("y");
    m_angle = range("angle");
    m_speed = range("speed");
    m_rotation = range("rotation");
    m_spin = range("spin");
    for (std::size_t i = 0; i < kLookKeys.size(); ++i) {
        m_first[i] = range(concat("start", kLookKeys[i]));
        m_last[i] = range(concat("end", kLookKeys[i]));
    }

    // The name is looked up among the sprite frames first, and only then loaded as a texture of
    // its own.
    picture = spriteFrames().find(keys["picture"].text);
    if (!picture) picture = frameOf(textures().load(keys["picture"].text));
    additive = keys["additive"].flag();
    // Clamped while still a float, so that a huge number in the file never reaches the cast to
    // int.
    maxParticles = static_cast<int>(std::clamp(keys["maxParticles"].number(), 0.f, kMostParticles));
    duration = keys["duration"].number();
    // The fallback rate replaces particles about as fast as they die: 100 particles that live 2
    // seconds give 50 a second. A middle life of 0 or less gives 0 and avoids the division.
    rate = keys["rate"].number(m_life.middle > 0 ? maxParticles / m_life.middle : 0);
    gravity = {keys["gravityX"].number(), keys["gravityY"].number()};
}

Particle ParticleRecipe::makeParticle(Random& random) const {
    Particle particle{.life = m_life.pick(random),
                      .position = {m_x.pick(random), m_y.pick(random)},
                      .rotation = m_rotation.pick(random),
                      .spin = m_spin.pick(random)};
    const float angle = toRadians(m_angle.pick(random));
    // Degrees from rightwards, turning towards +y: an angle of 90 and a speed of 10 give about (0,
    // 10).
    particle.velocity = Point{std::cos(angle), std::sin(angle)} * m_speed.pick(random);
    for (std::size_t i = 0; i < m_first.size(); ++i) {
        particle.first[i] = m_first[i].pick(random);
        particle.last[i] = m_last[i].pick(random);
    }
    return particle;
}

}  // namespace engine
