#include "engine/audio/EffectSound.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kFullScale = 32768;
// A volume of 128 passes a sample as it is.
constexpr float kFullVolume = 128;

int16_t sampleOf(float value) {
    return int16_t(std::clamp(std::lround(value * kFullScale), -32768l, 32767l));
}

}  // namespace

EffectSound EffectSound::fromStereo(const float* frames, std::size_t count) {
    bool mono = true;
    for (std::size_t i = 0; i < count && mono; ++i)
        mono = sampleOf(frames[2 * i]) == sampleOf(frames[2 * i + 1]);
    const int channels = mono ? 1 : 2;
    std::vector<int16_t> samples(count * channels);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = sampleOf(frames[mono ? 2 * i : i]);
    return {std::move(samples), channels};
}

// A sample times a volume is exact in a float (at most 2^15 times 2^7), so each voice's part is
// rounded once, as it is added.
void EffectSound::addTo(float* mix, float* alone, std::size_t from, int count, int volume) const {
    const float scale = float(volume) / kFullVolume / kFullScale;
    const int16_t* samples = m_samples.data() + from * m_channels;
    for (int i = 0; i < count; ++i) {
        const float left = samples[i * m_channels] * scale;
        const float right = samples[i * m_channels + m_channels - 1] * scale;
        mix[2 * i] += left;
        mix[2 * i + 1] += right;
        if (alone) {
            alone[2 * i] += left;
            alone[2 * i + 1] += right;
        }
    }
}

}  // namespace engine
