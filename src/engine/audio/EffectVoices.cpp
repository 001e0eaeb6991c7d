#include "engine/audio/EffectVoices.h"

#include <algorithm>

namespace engine {

void EffectVoices::play(int voice, std::shared_ptr<const EffectSound> sound, bool loop) {
    const std::lock_guard hold(m_lock);
    m_voices[voice] = {std::move(sound), 0, loop, false};
}

void EffectVoices::stop(int voice) {
    const std::lock_guard hold(m_lock);
    m_voices[voice] = {};
}

void EffectVoices::setPaused(int voice, bool paused) {
    const std::lock_guard hold(m_lock);
    m_voices[voice].paused = paused;
}

bool EffectVoices::isBusy(int voice) const {
    const std::lock_guard hold(m_lock);
    const Voice& busy = m_voices[voice];
    return busy.sound && busy.at < busy.sound->frames();
}

void EffectVoices::setVolume(int volume) {
    const std::lock_guard hold(m_lock);
    m_volume = volume;
}

void EffectVoices::mixInto(float* mix, float* alone, int count) {
    const std::lock_guard hold(m_lock);
    for (Voice& voice : m_voices) {
        if (!voice.paused) mixVoice(voice, mix, alone, count);
    }
}

/// A loop that ends in the middle of the frames starts again at once.
void EffectVoices::mixVoice(Voice& voice, float* mix, float* alone, int count) const {
    const std::size_t length = voice.sound ? voice.sound->frames() : 0;
    for (int done = 0; done < count && voice.at < length;) {
        const int part = int(std::min<std::size_t>(count - done, length - voice.at));
        voice.sound->addTo(mix + 2 * done, alone ? alone + 2 * done : nullptr, voice.at, part,
                           m_volume);
        done += part;
        voice.at += part;
        if (voice.loops && voice.at == length) voice.at = 0;
    }
}

}  // namespace engine
