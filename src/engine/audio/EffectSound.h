// One effect, decoded, in the form it is kept in memory: 16-bit samples, and a single channel when
// both speakers get the same. A mono effect held so takes a quarter of the room of the mixer's own
// stereo floats, and the samples turn into those floats exactly as they are mixed: played at its
// own pitch and a gain of 1, every source that has 16 bits or fewer mixes the same to the bit.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class EffectSound {
public:
    /// What a sample of 16 bits is divided by to make the mixer's float, full scale at 1.
    static constexpr float kFullScale = 32768;

    /// From interleaved stereo frames at full scale 1, as the mixer decodes a file, under the
    /// name of its file.
    static EffectSound fromStereo(const float* frames, std::size_t count, std::string name = {});

    std::size_t frames() const { return m_samples.size() / m_channels; }
    int channels() const { return m_channels; }
    std::size_t bytes() const { return m_samples.size() * sizeof(int16_t); }
    const std::string& name() const { return m_name; }

    /// The frame as the mixer's floats, full scale at 1.
    float left(std::size_t frame) const { return m_samples[frame * m_channels] / kFullScale; }
    float right(std::size_t frame) const {
        return m_samples[frame * m_channels + m_channels - 1] / kFullScale;
    }

private:
    EffectSound(std::vector<int16_t> samples, int channels, std::string name)
        : m_samples(std::move(samples)), m_channels(channels), m_name(std::move(name)) {}

    std::vector<int16_t> m_samples;
    int m_channels;
    std::string m_name;
};

}  // namespace engine
