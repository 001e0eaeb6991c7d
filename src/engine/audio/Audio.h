// One piece of music and any number of effects, by their path from the resource root. Without an
// audio device everything is kept track of just the same, in silence.
//
// A hail of one effect stays a sound rather than a wall: no more than a few copies of it sound at
// once, the newest taking over from the oldest, and copies asked for in the same step start a step
// apart, as copies started together would add up in phase into one much louder sound.
//
// Each one-off of a kind that varies plays a little higher or lower and louder or softer than the
// last, drawn from the mixer's own random source. Whatever stops fades: an effect in a few
// milliseconds, music in a few hundred, before the next tune begins.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/EffectKind.h"
#include "engine/audio/Variation.h"
#include "engine/base/Instance.h"

namespace engine {

/// Names one playing of an effect. Never reused.
enum class EffectHandle : unsigned long { None = 0 };

class AudioDevice;

class Audio {
public:
    Audio();
    ~Audio();

    void preloadMusic(const std::string& path);
    /// Replaces the music that is playing, which fades out first.
    void playMusic(const std::string& path, bool loop);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    /// Started, and neither paused nor stopped.
    bool isMusicPlaying() const;
    /// The path of the music that is playing or paused; empty when there is none.
    const std::string& music() const { return m_music; }
    /// 0 to 1.
    void setMusicVolume(float volume);

    void preloadEffect(const std::string& path);
    void unloadEffect(const std::string& path);
    /// None if the effect is missing, or if it has been asked for too often in this step.
    EffectHandle playEffect(const std::string& path, bool loop = false,
                            EffectKind kind = EffectKind::Plain);
    void stopEffect(EffectHandle handle);
    void resumeEffect(EffectHandle handle);
    void stopAllEffects();
    void pauseAllEffects();
    void setEffectsVolume(float volume);

    static constexpr int kMostCopies = 3;

    /// How often this effect has been asked for, how many loops of it are sounding now, and how
    /// many copies of it the device is playing.
    int timesPlayed(const std::string& path) const;
    int loopsPlaying(const std::string& path) const;
    int copiesSounding(const std::string& path) const;

private:
    struct Voice {
        EffectHandle handle = EffectHandle::None;
        std::string path;
        bool loops = false;
        bool paused = false;
        /// Claimed, and waiting for a later step to start.
        bool waits = false;
        EffectKind kind = EffectKind::Plain;
        Variation::Play variation;
    };
    using VoiceOperation = void (Audio::*)(int voice);

    bool loadEffect(const std::string& path);
    void settleMusic();
    int pickVoice(const std::string& path, bool loop) const;
    int stepsToWait(const std::string& path);
    void startLater(int voice, int steps);
    void start(int voice);
    void stopVoice(int voice);
    void pauseVoice(int voice);
    void resumeVoice(int voice);
    void forVoiceOf(EffectHandle handle, VoiceOperation operation);
    void forAllVoices(VoiceOperation operation);

    std::unique_ptr<AudioDevice> m_device;
    std::string m_music;
    bool m_musicPaused = false;
    std::vector<Voice> m_voices;
    std::map<std::string, bool> m_effectIsReadable;
    std::map<std::string, int> m_timesPlayed;
    unsigned long m_handleCount = 0;
    Variation m_variation;
    bool m_musicSettling = false;
    // The effects started in the latest step that started any, and how many times each.
    long m_startStep = -1;
    std::map<std::string, int> m_startedInStep;
    // Tells work posted for a later step whether this is still there.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

inline Audio& audio() {
    return instance<Audio>();
}

}  // namespace engine
