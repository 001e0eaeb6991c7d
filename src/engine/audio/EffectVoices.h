// The voices that play effects, added into the mix on the audio thread. The game's thread starts,
// stops and pauses them; each call holds the voices only for as long as it takes. A paused voice
// keeps its place and counts as busy, and one that has ended keeps its sound until the game's
// thread lets it go, so that no sound is freed on the audio thread.
//
// Each kind of effect is a bus with its own level. While a one-off cue sounds, the kinds that give
// way glide down and, once it has ended, slowly back up, and the music with them as far as the
// kind of cue wants. A voice that is stopped, or whose place another takes, fades out over a few
// milliseconds from where it was rather than breaking off.
#pragma once

#include <array>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/audio/EffectKind.h"
#include "engine/audio/EffectSound.h"
#include "engine/audio/Ramp.h"
#include "engine/audio/Variation.h"

namespace engine {

class EffectVoices {
public:
    static constexpr int kFullVolume = 128;
    static constexpr double kStopSeconds = 0.005;
    static constexpr double kGiveWaySeconds = 0.01;
    static constexpr double kComeBackSeconds = 0.25;
    static constexpr double kMusicGivesWaySeconds = 0.05;
    static constexpr double kMusicComesBackSeconds = 0.5;

    /// A voice that began in the latest mix, with its rate and its whole gain, the volume's and
    /// its kind's level included.
    struct Onset {
        std::shared_ptr<const EffectSound> sound;
        EffectKind kind;
        float rate, gain;
    };

    EffectVoices(int count, int sampleRate);

    void play(int voice, std::shared_ptr<const EffectSound> sound, bool loop,
              EffectKind kind = EffectKind::Plain, Variation::Play variation = {});
    void stop(int voice);
    void setPaused(int voice, bool paused);
    bool isBusy(int voice) const;
    /// 0 to `kFullVolume`, for every voice.
    void setVolume(int volume);

    /// Turns down the music that `mix` comes holding while a cue sounds, and copies it to
    /// `music` unless that is null. Then adds the voices that sound, in interleaved stereo frames:
    /// into `mix`, into `effects` as well unless it is null, and the cues alone (voices included)
    /// into `cues` unless that is null.
    void mixInto(float* mix, float* music, float* effects, float* cues, int count);
    /// The voices that began in the latest mix that had `effects`, for the audio thread alone.
    /// The sounds they hold are let go on the game's thread, as the voices' are.
    const std::vector<Onset>& onsets() const { return m_onsets; }

private:
    struct Voice {
        std::shared_ptr<const EffectSound> sound;
        /// In frames of its sound, which a rate other than 1 reads between.
        double at = 0;
        float rate = 1;
        float gain = 1;
        EffectKind kind = EffectKind::Plain;
        bool loops = false;
        bool paused = false;
        bool begun = false;
        /// A voice let go fades on its own until its ramp reaches 0, and has then ended.
        bool fading = false;
        bool ended = false;
        Ramp fade{1, 1, 1};

        bool sounds() const;
    };

    void fadeOut(Voice& voice);
    void mixVoice(Voice& voice, float* into, int count);

    mutable std::mutex m_lock;
    std::vector<Voice> m_voices;
    // Voices that were let go while sounding, as long as they take to fade.
    std::vector<Voice> m_fading;
    int m_volume = kFullVolume;
    float m_stopSamples;
    Ramp m_givingWay, m_musicGain;
    std::array<std::vector<float>, kEffectKinds> m_buses;
    std::vector<Onset> m_onsets;
    // The sounds of onsets already told, which the game's thread lets go at its next call.
    std::vector<std::shared_ptr<const EffectSound>> m_told;
};

}  // namespace engine
