// Hears the mix on its way to the speakers, for a recording. It is called on the audio thread.
#pragma once

namespace engine {

class AudioTap {
public:
    virtual ~AudioTap() = default;

    /// Interleaved stereo frames, full scale at 1: what the speakers get, and the music and the
    /// effects apart, at their mixing levels and before the limiter.
    virtual void hear(const float* mix, const float* music, const float* effects, int frames) = 0;
};

}  // namespace engine
