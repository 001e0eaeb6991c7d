#include "engine/audio/Audio.h"

#include <algorithm>

#include "engine/audio/AudioDevice.h"
#include "engine/base/LoadingTime.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"

namespace engine {

Audio::Audio()
    : m_device(director().settings().useAudioDevice
                   ? AudioDevice::open(director().settings().audioTap)
                   : std::make_unique<AudioDevice>()),
      m_voices(AudioDevice::kVoices) {}

Audio::~Audio() = default;

// Music is streamed, so there is nothing to load ahead.

void Audio::preloadMusic(const std::string& path) {
    if (!fileExists(path)) reportMissing("sound", path);
}

void Audio::playMusic(const std::string& path, bool loop) {
    const bool started = m_device->playMusic(path, loop);
    if (!started) reportMissing("sound", path);
    m_music = started ? path : "";
    resumeMusic();
}

void Audio::stopMusic() {
    m_device->stopMusic();
    m_music.clear();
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
    m_device->setMusicVolume(m_musicVolume = std::clamp(volume, 0.f, 1.f));
}

// Effects

bool Audio::loadEffect(const std::string& path) {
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
        if (m_voices[voice].path == path) stopVoice(voice);
    }
    m_device->unloadEffect(path);
    m_effectIsReadable.erase(path);
}

/// A free voice, else the oldest of those that would be missed least.
int Audio::pickVoice() const {
    const auto worth = [this](int index) {
        const Voice& voice = m_voices[index];
        const bool inUse = voice.loops || m_device->isBusy(index);
        return std::tuple(inUse, !voice.paused, voice.loops, voice.handle);
    };
    int best = 0;
    for (int voice = 1; voice < AudioDevice::kVoices; ++voice) {
        if (worth(voice) < worth(best)) best = voice;
    }
    return best;
}

EffectHandle Audio::playEffect(const std::string& path, bool loop) {
    if (!loadEffect(path)) return EffectHandle::None;
    const int voice = pickVoice();
    m_voices[voice] = {EffectHandle{++m_handleCount}, path, loop};
    m_device->play(voice, path, loop);
    ++m_timesPlayed[path];
    return m_voices[voice].handle;
}

void Audio::stopVoice(int voice) {
    m_device->stop(voice);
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
    if (handle != EffectHandle::None && found != m_voices.end())
        (this->*operation)(static_cast<int>(found - m_voices.begin()));
}

void Audio::forAllVoices(VoiceOperation operation) {
    for (int voice = 0; voice < AudioDevice::kVoices; ++voice) (this->*operation)(voice);
}

void Audio::stopEffect(EffectHandle handle) {
    forVoiceOf(handle, &Audio::stopVoice);
}

void Audio::pauseEffect(EffectHandle handle) {
    forVoiceOf(handle, &Audio::pauseVoice);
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

void Audio::resumeAllEffects() {
    forAllVoices(&Audio::resumeVoice);
}

void Audio::setEffectsVolume(float volume) {
    m_device->setEffectsVolume(m_effectsVolume = std::clamp(volume, 0.f, 1.f));
}

int Audio::timesPlayed(const std::string& path) const {
    const auto found = m_timesPlayed.find(path);
    return found == m_timesPlayed.end() ? 0 : found->second;
}

int Audio::loopsPlaying(const std::string& path) const {
    return static_cast<int>(std::ranges::count_if(m_voices, [&](const Voice& voice) {
        return voice.loops && !voice.paused && voice.path == path;
    }));
}

}  // namespace engine
