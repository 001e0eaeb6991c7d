// Hears the mix on its way to the speakers, for a recording. It is called on the audio thread.
#pragma once

#include <string>

#include "engine/audio/EffectKind.h"

namespace engine {

class AudioTap {
public:
    virtual ~AudioTap() = default;

    /// An effect that begins with the frames heard next, at `rate` times its pitch and `gain` on
    /// its file's samples.
    virtual void began(const std::string& /*sound*/, EffectKind, float /*rate*/, float /*gain*/) {}
    /// Interleaved stereo frames, full scale at 1: what the speakers get, and the music, the
    /// effects and the cues among them apart, at their mixing levels and before the limiter.
    virtual void hear(const float* mix, const float* music, const float* effects, const float* cues,
                      int frames) = 0;
};

}  // namespace engine
