// One piece of music and any number of effects, by their path from the resource root. Without an
// audio device everything is kept track of just the same, in silence.
#pragma once

#include <string>

#include "engine/base/Instance.h"

namespace engine {

/// Names one playing of an effect. Never reused.
enum class EffectHandle : unsigned long { None = 0 };

class Audio {
public:
    void preloadMusic(const std::string& path);
    /// Replaces the music that is playing.
    void playMusic(const std::string& path, bool loop);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    /// Started, and neither paused nor stopped.
    bool isMusicPlaying() const;
    /// The path of the music that is playing or paused; empty when there is none.
    const std::string& music() const;
    /// 0 to 1.
    void setMusicVolume(float volume);
    float musicVolume() const;

    void preloadEffect(const std::string& path);
    void unloadEffect(const std::string& path);
    EffectHandle playEffect(const std::string& path, bool loop = false);
    void stopEffect(EffectHandle handle);
    void pauseEffect(EffectHandle handle);
    void resumeEffect(EffectHandle handle);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();
    void setEffectsVolume(float volume);
    float effectsVolume() const;

    /// How often this effect has been started, and how many loops of it are sounding now.
    int timesPlayed(const std::string& path) const;
    int loopsPlaying(const std::string& path) const;
};

inline Audio& audio() {
    return instance<Audio>();
}

}  // namespace engine
