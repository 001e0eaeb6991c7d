/*
 * Rounds decoded stereo floats to 16-bit samples and keeps the left channel alone when both
 * channels round to the same values.
 */
#include "engine/audio/EffectSound.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

int16_t sampleOf(float value) {
    // A value of 1 gives 32768, one more than 16 bits hold, and becomes 32767.
    return int16_t(std::clamp(std::lround(value * EffectSound::kFullScale), -32768l, 32767l));
}

}  // namespace

EffectSound EffectSound::fromStereo(const float* frames, std::size_t count, std::string name) {
    bool mono = true;
    for (std::size_t i = 0; i < count && mono; ++i)
        mono = sampleOf(frames[2 * i]) == sampleOf(frames[2 * i + 1]);
    const int channels = mono ? 1 : 2;
    std::vector<int16_t> samples(count * channels);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = sampleOf(frames[mono ? 2 * i : i]);
    return {std::move(samples), channels, std::move(name)};
}

}  // namespace engine
