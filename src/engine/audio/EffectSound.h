// One effect, decoded, in the form it is kept in memory: 16-bit samples, and a single channel when
// both speakers get the same. A mono effect held so takes a quarter of the room of the mixer's own
// stereo floats, and the samples turn into those floats exactly as they are mixed, so the mix is
// the same to the bit for every source that has 16 bits or fewer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class EffectSound {
public:
    /// From interleaved stereo frames at full scale 1, as the mixer decodes a file.
    static EffectSound fromStereo(const float* frames, std::size_t count);

    std::size_t frames() const { return m_samples.size() / m_channels; }
    int channels() const { return m_channels; }
    std::size_t bytes() const { return m_samples.size() * sizeof(int16_t); }

    /// Adds `count` frames from frame `from` on, at `volume` of 128, into interleaved stereo
    /// frames: into `mix`, and into `alone` as well unless it is null.
    void addTo(float* mix, float* alone, std::size_t from, int count, int volume) const;

private:
    EffectSound(std::vector<int16_t> samples, int channels)
        : m_samples(std::move(samples)), m_channels(channels) {}

    std::vector<int16_t> m_samples;
    int m_channels;
};

}  // namespace engine
