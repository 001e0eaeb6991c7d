// What `Audio` needs of the hardware: one piece of music and a fixed number of voices. This base is
// the silent device, on which a sound is readable when its file exists and an effect ends at once.
// The real one mixes music and effects at their levels and limits the sum, and fades what stops.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/EffectKind.h"
#include "engine/audio/Variation.h"
#include "engine/files/Files.h"

namespace engine {

class AudioTap;

class AudioDevice {
public:
    static constexpr int kVoices = 32;

    /// The system's device or, after one line in the log, the silent one. With a tap and no
    /// device, the mix is made at true speed for the tap alone.
    static std::unique_ptr<AudioDevice> open(std::shared_ptr<AudioTap> tap = {});
    virtual ~AudioDevice() = default;

    /// Music that sounds fades out before the next begins.
    virtual bool playMusic(const std::string& path, bool /*loop*/) { return fileExists(path); }
    /// Fades out.
    virtual void stopMusic() {}
    /// Carries out a change of music that waited for the fade, once the fade is over; false while
    /// it still waits. The game's thread calls it again in later steps until it is true.
    virtual bool settleMusic() { return true; }
    virtual void setMusicPaused(bool) {}
    virtual bool hasMusicEnded() const { return false; }
    virtual void setMusicVolume(float) {}

    virtual bool loadEffect(const std::string& path) { return fileExists(path); }
    virtual void unloadEffect(const std::string& /*path*/) {}
    virtual void play(int /*voice*/, const std::string& /*path*/, bool /*loop*/, EffectKind,
                      Variation::Play) {}
    /// Fades out.
    virtual void stop(int /*voice*/) {}
    virtual void setPaused(int /*voice*/, bool) {}
    virtual bool isBusy(int /*voice*/) const { return false; }
    virtual void setEffectsVolume(float) {}
};

}  // namespace engine
