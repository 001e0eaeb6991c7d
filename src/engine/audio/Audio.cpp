/*
 * Keeps a table of voices beside the device's own and decides which effect gets which voice and
 * when. `playEffect` loads the effect, counts it against the current step, claims a voice, then
 * starts it at once or posts the start for a later step. Callers hold handles while the device
 * works by voice index, and a voice's handle tells whether posted work still applies to it. Music
 * is a single path, whose fades are driven on by `settleMusic`.
 */
#include "engine/audio/Audio.h"

#include <algorithm>

#include "engine/audio/AudioDevice.h"
#include "engine/base/LoadingTime.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"

namespace engine {

// The table has one entry for each device voice, so an index means the same voice in both.
Audio::Audio()
    : m_device(director().settings().useAudioDevice
                   ? AudioDevice::open(director().settings().audioTap)
                   : std::make_unique<AudioDevice>()),
      m_voices(AudioDevice::kVoices) {}

// Defined here because the header only declares `AudioDevice`, and destroying the `unique_ptr`
// needs the whole type.
Audio::~Audio() = default;

// Music is streamed, so there is nothing to load ahead.

void Audio::preloadMusic(const std::string& path) {
    if (!fileExists(path)) reportMissing("sound", path);
}

void Audio::playMusic(const std::string& path, bool loop) {
    const bool started = m_device->playMusic(path, loop);
    if (!started) reportMissing("sound", path);
    m_music = started ? path : "";
    // A pause left over from the last tune would otherwise hold the new one too.
    resumeMusic();
    settleMusic();
}

void Audio::stopMusic() {
    m_device->stopMusic();
    m_music.clear();
    settleMusic();
}

/// Asks again each step until the fade is over, once whatever the calls.
void Audio::settleMusic() {
    // The flag keeps a second chain of posts from starting beside the first. The posted work
    // clears it before calling back, or the chain would end after one step.
    if (m_musicSettling || m_device->settleMusic()) return;
    m_musicSettling = true;
    postToMainThread([this, alive = std::weak_ptr(m_alive)] {
        if (alive.expired()) return;
        m_musicSettling = false;
        settleMusic();
    });
}

void Audio::pauseMusic() {
    m_device->setMusicPaused(m_musicPaused = true);
}

void Audio::resumeMusic() {
    m_device->setMusicPaused(m_musicPaused = false);
}

bool Audio::isMusicPlaying() const {
    return !m_music.empty() && !m_musicPaused && !m_device->hasMusicEnded();
}

void Audio::setMusicVolume(float volume) {
    m_device->setMusicVolume(std::clamp(volume, 0.f, 1.f));
}

// Effects

bool Audio::loadEffect(const std::string& path) {
    // A failure is remembered as well, so a missing file is tried and reported once, until
    // `unloadEffect` forgets it.
    const auto [entry, isNew] = m_effectIsReadable.try_emplace(path);
    if (isNew) {
        const LoadingTimer loading;
        entry->second = m_device->loadEffect(path);
        if (!entry->second) reportMissing("sound", path);
    }
    return entry->second;
}

void Audio::preloadEffect(const std::string& path) {
    loadEffect(path);
}

void Audio::unloadEffect(const std::string& path) {
    for (int voice = 0; voice < AudioDevice::kVoices; ++voice) {
        // Also resets copies that have not started yet, whose posted start then finds another
        // handle and gives up.
        if (m_voices[voice].path == path) stopVoice(voice);
    }
    m_device->unloadEffect(path);
    m_effectIsReadable.erase(path);
}

/// For an effect that has its most copies, the oldest copy; else a free voice, else the oldest of
/// those that would be missed least. Loops are not counted as copies.
int Audio::pickVoice(const std::string& path, bool loop) const {
    const auto worth = [this](int index) {
        const Voice& voice = m_voices[index];
        const bool inUse = voice.loops || voice.waits || m_device->isBusy(index);
        // Compared left to right, with false before true: free voices first, then paused ones,
        // then one-offs, then loops, and the lowest handle, which is the oldest, among equals.
        return std::tuple(inUse, !voice.paused, voice.loops, voice.handle);
    };
    const auto isCopy = [&](int index) {
        const Voice& voice = m_voices[index];
        // A waiting copy counts although the device is not busy with it yet; otherwise copies
        // asked for in one step would slip past the limit.
        return voice.path == path && !voice.loops && !voice.paused &&
               (voice.waits || m_device->isBusy(index));
    };
    int copies = 0, oldestCopy = -1, best = 0;
    for (int voice = 0; voice < AudioDevice::kVoices; ++voice) {
        if (isCopy(voice)) {
            ++copies;
            if (oldestCopy < 0 || m_voices[voice].handle < m_voices[oldestCopy].handle)
                oldestCopy = voice;
        }
        if (worth(voice) < worth(best)) best = voice;
    }
    // With three copies going, a fourth takes over the oldest one's voice even if others are free.
    // A loop takes the best voice instead.
    return copies >= kMostCopies && !loop ? oldestCopy : best;
}

/// None for the first copy of an effect in a step, one for the second, and so on.
int Audio::stepsToWait(const std::string& path) {
    if (director().stepCount() != m_startStep) {
        m_startStep = director().stepCount();
        m_startedInStep.clear();
    }
    // Returns the count before raising it: 0, 1, 2. Requests that `playEffect` then turns down
    // raise it too.
    return m_startedInStep[path]++;
}

EffectHandle Audio::playEffect(const std::string& path, bool loop, EffectKind kind) {
    if (!loadEffect(path)) return EffectHandle::None;
    // Counted before the limit below, so requests turned down are included, but missing effects
    // are not.
    ++m_timesPlayed[path];
    const int steps = stepsToWait(path);
    // More of it in one step would only push the first ones out.
    if (steps >= kMostCopies && !loop) return EffectHandle::None;
    const int voice = pickVoice(path, loop);
    // An entry keeps its handle after its sound has ended, so this may stop a voice that is
    // already silent.
    if (m_voices[voice].handle != EffectHandle::None) stopVoice(voice);
    // Raised before use, so the first handle is 1 and never equals `None`.
    const EffectHandle handle{++m_handleCount};
    const bool varies = rowOf(kind).varies && !loop;
    m_voices[voice] = {handle,
                       path,
                       loop,
                       false,
                       steps > 0,
                       kind,
                       varies ? m_variation.next() : Variation::Play{}};
    if (steps > 0)
        startLater(voice, steps);
    else
        start(voice);
    return handle;
}

void Audio::startLater(int voice, int steps) {
    // Work posted for the next step posts again, once for each step still to wait.
    postToMainThread(
        [this, alive = std::weak_ptr(m_alive), voice, handle = m_voices[voice].handle, steps] {
            // By now the voice may have been stopped or given to another effect, and starting it
            // would play the wrong sound or one nobody wants.
            if (alive.expired() || m_voices[voice].handle != handle) return;
            if (steps > 1)
                startLater(voice, steps - 1);
            else
                start(voice);
        });
}

void Audio::start(int voice) {
    Voice& waiting = m_voices[voice];
    waiting.waits = false;
    m_device->play(voice, waiting.path, waiting.loops, waiting.kind, waiting.variation);
    // A pause asked for while the effect waited reached the device before there was anything to
    // play, so it is applied again here.
    if (waiting.paused) m_device->setPaused(voice, true);
}

void Audio::stopVoice(int voice) {
    m_device->stop(voice);
    // Clearing the handle makes later calls with it find nothing.
    m_voices[voice] = {};
}

void Audio::pauseVoice(int voice) {
    m_device->setPaused(voice, m_voices[voice].paused = true);
}

void Audio::resumeVoice(int voice) {
    m_device->setPaused(voice, m_voices[voice].paused = false);
}

void Audio::forVoiceOf(EffectHandle handle, VoiceOperation operation) {
    const auto found = std::ranges::find(m_voices, handle, &Voice::handle);
    // Unused voices hold `None` too, so without this check `None` would act on the first of them.
    if (handle != EffectHandle::None && found != m_voices.end())
        (this->*operation)(static_cast<int>(found - m_voices.begin()));
}

void Audio::forAllVoices(VoiceOperation operation) {
    for (int voice = 0; voice < AudioDevice::kVoices; ++voice) (this->*operation)(voice);
}

void Audio::stopEffect(EffectHandle handle) {
    forVoiceOf(handle, &Audio::stopVoice);
}

void Audio::resumeEffect(EffectHandle handle) {
    forVoiceOf(handle, &Audio::resumeVoice);
}

void Audio::stopAllEffects() {
    forAllVoices(&Audio::stopVoice);
}

void Audio::pauseAllEffects() {
    forAllVoices(&Audio::pauseVoice);
}

void Audio::setEffectsVolume(float volume) {
    m_device->setEffectsVolume(std::clamp(volume, 0.f, 1.f));
}

int Audio::timesPlayed(const std::string& path) const {
    const auto found = m_timesPlayed.find(path);
    return found == m_timesPlayed.end() ? 0 : found->second;
}

int Audio::copiesSounding(const std::string& path) const {
    int copies = 0;
    for (int voice = 0; voice < AudioDevice::kVoices; ++voice) {
        const Voice& copy = m_voices[voice];
        // The path stays in the entry after a one-off has ended, so the device has to be asked as
        // well.
        copies += copy.path == path && !copy.waits && m_device->isBusy(voice);
    }
    return copies;
}

int Audio::loopsPlaying(const std::string& path) const {
    // A loop counts from the moment it claims its voice, even while it waits for its step.
    return static_cast<int>(std::ranges::count_if(m_voices, [&](const Voice& voice) {
        return voice.loops && !voice.paused && voice.path == path;
    }));
}

}  // namespace engine
