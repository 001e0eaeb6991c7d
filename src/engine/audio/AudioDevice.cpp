#include "engine/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <map>

#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kAllVoices = -1;
constexpr int kEndlessly = -1;

class Mixer : public AudioDevice {
public:
    Mixer() { Mix_AllocateChannels(kVoices); }
    ~Mixer() override {
        m_music.reset();
        m_effects.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool playMusic(const std::string& path, bool loop) override {
        m_music.reset(Mix_LoadMUS(fullPath(path).c_str()));
        return m_music && Mix_PlayMusic(m_music.get(), loop ? kEndlessly : 1) == 0;
    }
    void stopMusic() override { m_music.reset(); }
    void setMusicPaused(bool paused) override { paused ? Mix_PauseMusic() : Mix_ResumeMusic(); }
    bool hasMusicEnded() const override { return !Mix_PlayingMusic(); }
    void setMusicVolume(float volume) override { Mix_VolumeMusic(volume * MIX_MAX_VOLUME); }

    bool loadEffect(const std::string& path) override {
        Mix_Chunk* effect = Mix_LoadWAV(fullPath(path).c_str());
        if (effect) m_effects[path].reset(effect, Mix_FreeChunk);
        return effect != nullptr;
    }
    void unloadEffect(const std::string& path) override { m_effects.erase(path); }
    void play(int voice, const std::string& path, bool loop) override {
        Mix_PlayChannel(voice, m_effects[path].get(), loop ? kEndlessly : 0);
    }
    void stop(int voice) override { Mix_HaltChannel(voice); }
    void setPaused(int voice, bool paused) override {
        paused ? Mix_Pause(voice) : Mix_Resume(voice);
    }
    bool isBusy(int voice) const override { return Mix_Playing(voice); }
    void setEffectsVolume(float volume) override {
        Mix_Volume(kAllVoices, volume * MIX_MAX_VOLUME);
    }

private:
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> m_music{nullptr, Mix_FreeMusic};
    std::map<std::string, std::shared_ptr<Mix_Chunk>> m_effects;
};

void sayNothing(const char*, int, const char*, int, const char*, ...) {}

/// ALSA prints lines of its own on standard error, several when there is no sound card, before SDL
/// gives up on it; the one line below says what matters. SDL loads the library by name as it
/// needs it, so its printing is turned off in that same library, where there is one.
void silenceAlsa() {
    using Printer = void (*)(const char*, int, const char*, int, const char*, ...);
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY);
    void* setPrinter = alsa ? dlsym(alsa, "snd_lib_error_set_handler") : nullptr;
    if (setPrinter) reinterpret_cast<int (*)(Printer)>(setPrinter)(sayNothing);
}

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::open() {
    silenceAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
        Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0) {
        return std::make_unique<Mixer>();
    }
    logLine("no audio device, so the game is silent: ", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return std::make_unique<AudioDevice>();
}

}  // namespace engine
