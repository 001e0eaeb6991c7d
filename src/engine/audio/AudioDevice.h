// What `Audio` needs of the hardware: one piece of music and a fixed number of voices. This base is
// the silent device, on which a sound is readable when its file exists and an effect ends at once.
// The real one mixes music and effects at their levels and limits the sum.
#pragma once

#include <memory>
#include <string>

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

    virtual bool playMusic(const std::string& path, bool /*loop*/) { return fileExists(path); }
    virtual void stopMusic() {}
    virtual void setMusicPaused(bool) {}
    virtual bool hasMusicEnded() const { return false; }
    virtual void setMusicVolume(float) {}

    virtual bool loadEffect(const std::string& path) { return fileExists(path); }
    virtual void unloadEffect(const std::string& /*path*/) {}
    virtual void play(int /*voice*/, const std::string& /*path*/, bool /*loop*/) {}
    virtual void stop(int /*voice*/) {}
    virtual void setPaused(int /*voice*/, bool) {}
    virtual bool isBusy(int /*voice*/) const { return false; }
    virtual void setEffectsVolume(float) {}
};

}  // namespace engine
