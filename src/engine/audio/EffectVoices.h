// The voices that play effects, added into the mix on the audio thread. The game's thread starts,
// stops and pauses them; each call holds the voices only for as long as it takes. A paused voice
// keeps its place and counts as busy, and one that has ended keeps its sound until the game's
// thread lets it go, so that no sound is freed on the audio thread.
#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "engine/audio/EffectSound.h"

namespace engine {

class EffectVoices {
public:
    static constexpr int kFullVolume = 128;

    explicit EffectVoices(int count) : m_voices(count) {}

    void play(int voice, std::shared_ptr<const EffectSound> sound, bool loop);
    void stop(int voice);
    void setPaused(int voice, bool paused);
    bool isBusy(int voice) const;
    /// 0 to `kFullVolume`, for every voice.
    void setVolume(int volume);

    /// Adds the voices that sound, one after the other, into interleaved stereo frames: into
    /// `mix`, and into `alone` as well unless it is null.
    void mixInto(float* mix, float* alone, int count);

private:
    struct Voice {
        std::shared_ptr<const EffectSound> sound;
        std::size_t at = 0;
        bool loops = false;
        bool paused = false;
    };

    void mixVoice(Voice& voice, float* mix, float* alone, int count) const;

    mutable std::mutex m_lock;
    std::vector<Voice> m_voices;
    int m_volume = kFullVolume;
};

}  // namespace engine
