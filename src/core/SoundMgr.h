// Music and effects by sound id, with the two switches and a throttle that keeps rapid repeats and
// voices from piling up. All sound goes through here, so nothing is audible while it is off.
//
//     SoundMgr::getInstance()->playEffect(SoundId::DialogOpen, {.throttled = true});
//     playThrottled(sounds::kGrunt.any());
#pragma once

#include <map>
#include <optional>
#include <string>

#include "core/SoundId.h"
#include "core/SoundLoader.h"
#include "engine/audio/Audio.h"

struct EffectOptions {
    bool loop = false;
    /// Keeps the handle for `stopEffect`.
    bool remember = false;
    /// Dropped when another effect has just begun.
    bool throttled = false;
};

class SoundMgr {
public:
    /// The profile's switch in the store, which holds from launch.
    static constexpr char kSoundKey[] = "sound";

    static SoundMgr* getInstance();
    SoundMgr();

    /// The lists 1 to 3, which the preloader adds to the first.
    void loadSoundList(int number);

    /// The switches alone: nothing is paused or resumed.
    void setBgSoundOn(bool on) { m_musicOn = on; }
    void setGameSoundOn(bool on) { m_effectsOn = on; }

    /// Music asked for while its switch is off waits for the next resume with the switch on.
    void playSoundBg(SoundId id, bool loop = true);
    void playSoundBg(const std::string& path, bool loop = true);
    void stopSoundBg();
    void pauseSoundBg();
    void resumeSoundBg();
    void pauseAllSound();
    /// The music, and the effects kept for `stopEffect` while effects are on; other paused
    /// effects stay paused.
    void resumeAllSound();

    void playEffect(SoundId id, EffectOptions options = {});
    /// Plays through any earlier voice's quiet moment, then claims one of its own.
    void playVoice(SoundId id, EffectOptions options = {});
    void stopEffect(SoundId id);
    void stopAllEffect();
    /// While set, every effect is dropped until the last one has had its quiet moment.
    void setForceCheck(bool on) { m_forceCheck = on; }
    void setVolume(float volume);

private:
    struct Music {
        std::string path;
        bool loop;
    };

    void initSound();
    bool passesThrottle(bool throttled);
    std::optional<std::string> pathOf(SoundId id) const;

    SoundLoader m_loader;
    bool m_musicOn = true;
    bool m_effectsOn = true;
    std::optional<Music> m_waitingMusic;
    std::map<SoundId, engine::EffectHandle> m_handles;
    std::optional<double> m_lastEffectTime;
    bool m_forceCheck = false;
};

inline void playEffect(SoundId id, EffectOptions options = {}) {
    SoundMgr::getInstance()->playEffect(id, options);
}
inline void playThrottled(SoundId id) {
    playEffect(id, {.throttled = true});
}
inline void playVoice(SoundId id, EffectOptions options = {}) {
    SoundMgr::getInstance()->playVoice(id, options);
}
