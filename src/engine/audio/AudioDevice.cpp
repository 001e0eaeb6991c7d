#include "engine/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <atomic>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioTap.h"
#include "engine/audio/Decibels.h"
#include "engine/audio/EffectVoices.h"
#include "engine/audio/Limiter.h"
#include "engine/audio/Ramp.h"
#include "engine/base/LoadingTime.h"
#include "engine/base/Log.h"
#include "engine/files/Files.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kChannels = 2;
constexpr int kBufferSamples = 1024;
constexpr int kEndlessly = -1;
// An effect longer than this many seconds keeps its samples from the start. Decoding the rain's
// loop of 15 s takes the main thread about 12 ms, too long a pause to spring on a battle when the
// rain sets in; the longest other effect takes under 4.
constexpr double kLongestDecodedOnPlay = 5;
// Without a sound card, this driver still takes the mix at true speed.
constexpr char kSilentDriver[] = "dummy";

// Mixing levels in decibels. Music and effects are each mastered to their own targets; these set
// them against each other so that a menu with its tune and a battle under fire sound about equally
// loud, and the make-up gain brings the sum to where the limiter only catches peaks.
constexpr double kMusicLevel = 0;
constexpr double kEffectsLevel = -7;
constexpr double kMakeUpLevel = 0;
// Music that stops or gives way to the next fades out over this long; new music fades in quickly,
// which only takes the edge off its first note.
constexpr double kMusicFadeOutSeconds = 0.3;
constexpr double kMusicFadeInSeconds = 0.05;

int mixerVolume(float volume, double level) {
    return int(std::lround(volume * gainOf(level) * MIX_MAX_VOLUME));
}

class Mixer : public AudioDevice {
public:
    explicit Mixer(std::shared_ptr<AudioTap> tap) : m_tap(std::move(tap)) {
        // The effects are mixed by voices of our own, which keep them compact.
        Mix_AllocateChannels(0);
        setMusicVolume(1);
        setEffectsVolume(1);
        Mix_SetPostMix(&Mixer::master, this);
    }
    ~Mixer() override {
        Mix_SetPostMix(nullptr, nullptr);
        m_music.reset();
        m_effects.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool playMusic(const std::string& path, bool loop) override {
        Music next{Mix_LoadMUS(fullPath(path).c_str()), Mix_FreeMusic};
        if (!next) {
            stopMusic();
            return false;
        }
        const bool audible =
            m_music && Mix_PlayingMusic() && !Mix_PausedMusic() && m_musicLevel.load() > 0;
        if (!audible) return start(std::move(next), loop);
        m_next = std::move(next);
        m_nextLoops = loop;
        m_musicTarget = 0;
        return true;
    }
    void stopMusic() override {
        m_next.reset();
        m_musicTarget = 0;
    }
    bool settleMusic() override {
        if (m_musicTarget.load() > 0 || m_musicLevel.load() > 0) return m_musicTarget.load() > 0;
        if (m_next)
            start(std::exchange(m_next, {nullptr, Mix_FreeMusic}), m_nextLoops);
        else
            m_music.reset();
        return true;
    }
    void setMusicPaused(bool paused) override { paused ? Mix_PauseMusic() : Mix_ResumeMusic(); }
    bool hasMusicEnded() const override { return !Mix_PlayingMusic(); }
    void setMusicVolume(float volume) override {
        Mix_VolumeMusic(mixerVolume(volume, kMusicLevel));
    }

    /// Reads the file and opens it as a stream, which refuses a file whose head the mixer cannot
    /// read and tells its length without decoding it. A long effect is decoded and keeps its
    /// samples from here on; a short one keeps only the file's bytes, a tenth of the room, and is
    /// decoded from them when first played: a run plays few of its effects, and none waits for a
    /// file. A body that cannot be decoded is found then.
    bool loadEffect(const std::string& path) override {
        std::optional<std::string> file = readFile(path);
        const std::optional<double> seconds = file ? lengthOf(*file) : std::nullopt;
        if (!seconds) return false;
        if (*seconds <= kLongestDecodedOnPlay) {
            m_effects[path] = Effect{.file = std::move(*file)};
            return true;
        }
        const Chunk chunk = decode(*file);
        if (!chunk) return false;
        m_effects[path] = Effect{.sound = soundOf(*chunk, path)};
        return true;
    }
    void unloadEffect(const std::string& path) override { m_effects.erase(path); }
    void play(int voice, const std::string& path, bool loop, EffectKind kind,
              Variation::Play variation) override {
        const auto found = m_effects.find(path);
        if (found == m_effects.end()) return;
        Effect& effect = found->second;
        if (!effect.sound) {
            const LoadingTimer loading;
            const Chunk chunk = decode(std::exchange(effect.file, {}));
            if (!chunk) {
                reportMissing("sound", path);
                m_effects.erase(found);
                return;
            }
            effect.sound = soundOf(*chunk, path);
        }
        m_voices.play(voice, effect.sound, loop, kind, variation);
    }
    void stop(int voice) override { m_voices.stop(voice); }
    void setPaused(int voice, bool paused) override { m_voices.setPaused(voice, paused); }
    bool isBusy(int voice) const override { return m_voices.isBusy(voice); }
    void setEffectsVolume(float volume) override {
        m_voices.setVolume(mixerVolume(volume, kEffectsLevel));
    }

private:
    using Chunk = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;
    using Music = std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)>;
    using Bytes = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

    /// Until it is first played, a short effect is only its file.
    struct Effect {
        std::string file;
        std::shared_ptr<const EffectSound> sound;
    };

    /// The mixer is handed them not to close, as it does not always close what it reads when it
    /// cannot tell the format. None for an empty file.
    static Bytes bytesOf(const std::string& file) {
        return {SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), SDL_RWclose};
    }
    static Chunk decode(const std::string& file) {
        const Bytes bytes = bytesOf(file);
        return {bytes ? Mix_LoadWAV_RW(bytes.get(), 0) : nullptr, Mix_FreeChunk};
    }
    /// In seconds; none when the mixer cannot read it. An unknown length counts as long.
    static std::optional<double> lengthOf(const std::string& file) {
        const Bytes bytes = bytesOf(file);
        if (!bytes) return std::nullopt;
        // A stream may read its bytes until it is freed.
        const std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> stream{
            Mix_LoadMUS_RW(bytes.get(), 0), Mix_FreeMusic};
        if (!stream) return std::nullopt;
        const double seconds = Mix_MusicDuration(stream.get());
        return seconds >= 0 ? seconds : INFINITY;
    }
    static std::size_t framesOf(const Mix_Chunk& chunk) {
        return chunk.alen / sizeof(float) / kChannels;
    }
    static std::shared_ptr<const EffectSound> soundOf(const Mix_Chunk& chunk,
                                                      const std::string& path) {
        return std::make_shared<const EffectSound>(EffectSound::fromStereo(
            reinterpret_cast<const float*>(chunk.abuf), framesOf(chunk), path));
    }

    /// Starts the music at once, the old one gone.
    bool start(Music next, bool loop) {
        const bool started = Mix_PlayMusic(next.get(), loop ? kEndlessly : 1) == 0;
        m_music = std::move(next);
        m_musicTarget = 1;
        return started;
    }

    // Runs on the audio thread, when the music is in the stream.
    static void master(void* self, Uint8* stream, int bytes) {
        static_cast<Mixer*>(self)->master(reinterpret_cast<float*>(stream),
                                          bytes / int(sizeof(float)) / kChannels);
    }
    void master(float* frames, int count) {
        const int samples = kChannels * count;
        m_musicFade.goTo(m_musicTarget.load());
        for (int i = 0; i < count; ++i) {
            const float fade = m_musicFade.next();
            frames[2 * i] *= fade;
            frames[2 * i + 1] *= fade;
        }
        m_musicLevel = m_musicFade.value();
        if (m_tap) {
            m_musicHeard.assign(samples, 0.f);
            m_effectsHeard.assign(samples, 0.f);
            m_cuesHeard.assign(samples, 0.f);
        }
        m_voices.mixInto(frames, m_tap ? m_musicHeard.data() : nullptr,
                         m_tap ? m_effectsHeard.data() : nullptr,
                         m_tap ? m_cuesHeard.data() : nullptr, count);
        const float makeUp = gainOf(kMakeUpLevel);
        for (int i = 0; i < samples; ++i) frames[i] *= makeUp;
        if (m_tap) {
            for (auto* heard : {&m_musicHeard, &m_effectsHeard, &m_cuesHeard})
                for (float& sample : *heard) sample *= makeUp;
        }
        m_limiter.process(frames, count);
        if (!m_tap) return;
        for (const EffectVoices::Onset& onset : m_voices.onsets())
            m_tap->began(onset.sound->name(), onset.kind, onset.rate, onset.gain * makeUp);
        m_tap->hear(frames, m_musicHeard.data(), m_effectsHeard.data(), m_cuesHeard.data(), count);
    }

    Music m_music{nullptr, Mix_FreeMusic};
    // What waits for the music to fade out, and the fade: the game's thread sets where it goes,
    // the audio thread moves it there and tells how far it has come.
    Music m_next{nullptr, Mix_FreeMusic};
    bool m_nextLoops = false;
    std::atomic<float> m_musicTarget = 0, m_musicLevel = 0;
    Ramp m_musicFade{0, float(kMusicFadeOutSeconds* kSampleRate),
                     float(kMusicFadeInSeconds* kSampleRate)};
    // The effects whose files could be opened.
    std::map<std::string, Effect> m_effects;
    EffectVoices m_voices{kVoices, kSampleRate};
    Limiter m_limiter{kSampleRate};
    std::shared_ptr<AudioTap> m_tap;
    std::vector<float> m_musicHeard, m_effectsHeard, m_cuesHeard;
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

bool openMixer() {
    // Floating-point samples add up without clipping, which leaves the limiter the whole peak, and
    // a recording shows how far it went.
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
           Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, kChannels, kBufferSamples, nullptr, 0) ==
               0;
}

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::open(std::shared_ptr<AudioTap> tap) {
    silenceAlsa();
    if (openMixer()) return std::make_unique<Mixer>(std::move(tap));
    const std::string error = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    if (tap && SDL_setenv("SDL_AUDIODRIVER", kSilentDriver, 1) == 0 && openMixer())
        return std::make_unique<Mixer>(std::move(tap));
    logLine("no audio device, so the game is silent: ", error);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return std::make_unique<AudioDevice>();
}

}  // namespace engine
