/*
 * Mixes effects a block at a time under one lock, which the calls that start, stop and pause
 * voices take too. A block first sets the ducking from the voices as they stand and scales the
 * music already in the mix. It then gathers the voices into one bus per kind and adds each bus at
 * its level. Starting or stopping a voice moves what still sounds to a second list, mixed after
 * the first, and lets go of the sounds that are done with.
 */
#include "engine/audio/EffectVoices.h"

#include <algorithm>

#include "engine/audio/Decibels.h"

namespace engine {
namespace {

// The kinds serve as bus numbers, so their values must run from 0 to kEffectKinds - 1 without
// gaps.
int indexOf(EffectKind kind) {
    return static_cast<int>(kind);
}

}  // namespace

bool EffectVoices::Voice::sounds() const {
    return sound && !paused && !ended && at < double(sound->frames());
}

// The two ramps run opposite ways. m_givingWay is an amount of ducking, 0 at rest, so its rise is
// the quick side; m_musicGain is a gain, 1 at rest, so its fall is.
EffectVoices::EffectVoices(int count, int sampleRate)
    : m_voices(count),
      m_fading(count),
      m_stopSamples(float(kStopSeconds * sampleRate)),
      m_givingWay(0, float(kComeBackSeconds * sampleRate), float(kGiveWaySeconds * sampleRate)),
      m_musicGain(1, float(kMusicGivesWaySeconds * sampleRate),
                  float(kMusicComesBackSeconds * sampleRate)) {
    m_onsets.reserve(count);
    // Every onset is a play of the game's thread, which empties this: it holds the sounds of at
    // most one voice each and the plays since, and so does not grow on the audio thread.
    m_told.reserve(2 * count);
}

void EffectVoices::play(int voice, std::shared_ptr<const EffectSound> sound, bool loop,
                        EffectKind kind, Variation::Play variation) {
    const std::lock_guard hold(m_lock);
    // This must come before the assignment, which would otherwise cut the old sound off.
    fadeOut(m_voices[voice]);
    m_voices[voice] = {.sound = std::move(sound),
                       .rate = variation.rate,
                       .gain = variation.gain,
                       .kind = kind,
                       .loops = loop};
}

void EffectVoices::stop(int voice) {
    const std::lock_guard hold(m_lock);
    fadeOut(m_voices[voice]);
}

/// Moves what the voice still sounds to a fading place of its own and leaves the voice free. With
/// every such place taken, it breaks off after all.
void EffectVoices::fadeOut(Voice& voice) {
    m_told.clear();
    for (Voice& fading : m_fading) {
        if (fading.ended) fading = {};
    }
    const auto free = std::ranges::find(m_fading, nullptr, &Voice::sound);
    // A voice that is paused, or that no block has mixed yet, is silent at this moment and is
    // dropped without a fade.
    if (voice.sounds() && voice.begun && free != m_fading.end()) {
        *free = std::move(voice);
        free->fading = true;
        free->fade = Ramp(1, m_stopSamples, m_stopSamples);
        free->fade.goTo(0);
    }
    // The move empties only the sound; this resets the position and flags as well.
    voice = {};
}

void EffectVoices::setPaused(int voice, bool paused) {
    const std::lock_guard hold(m_lock);
    m_voices[voice].paused = paused;
}

bool EffectVoices::isBusy(int voice) const {
    const std::lock_guard hold(m_lock);
    const Voice& busy = m_voices[voice];
    return busy.sound && busy.at < double(busy.sound->frames());
}

void EffectVoices::setVolume(int volume) {
    const std::lock_guard hold(m_lock);
    m_volume = volume;
}

// Samples are added to effects and cues, not written over them, so the caller must hand both in
// zeroed.
void EffectVoices::mixInto(float* mix, float* music, float* effects, float* cues, int count) {
    const std::lock_guard hold(m_lock);
    float musicGain = 1;
    bool cueSounds = false;
    for (const Voice& voice : m_voices) {
        // Loops never duck, and a cue moved to m_fading no longer counts, so the others start back
        // up while it fades.
        if (!voice.sounds() || voice.loops) continue;
        const EffectKindRow& row = rowOf(voice.kind);
        cueSounds |= row.ducksOthers;
        // The strongest duck wins instead of adding up: a cue at -2 dB and a voice at -5 dB
        // together send the music to about 0.56.
        musicGain = std::min(musicGain, gainOf(row.musicGivesWayBy));
    }
    m_givingWay.goTo(cueSounds ? 1.f : 0.f);
    m_musicGain.goTo(musicGain);
    for (int i = 0; i < 2 * count; i += 2) {
        const float gain = m_musicGain.next();
        mix[i] *= gain;
        mix[i + 1] *= gain;
    }
    if (music) std::copy(mix, mix + 2 * count, music);

    for (auto& bus : m_buses) bus.assign(2 * count, 0.f);
    // Without effects the old onsets stay, and a voice that begins in such a block is never told.
    if (effects) {
        for (Onset& told : m_onsets) m_told.push_back(std::move(told.sound));
        m_onsets.clear();
    }
    for (auto* voices : {&m_voices, &m_fading}) {
        for (Voice& voice : *voices) {
            if (!voice.sounds()) continue;
            if (!voice.begun && effects) {
                const float level = gainOf(rowOf(voice.kind).decibels);
                // Fading voices have begun already, so one block adds at most one onset per voice
                // and stays within the reserve.
                m_onsets.push_back({voice.sound, voice.kind, voice.rate,
                                    voice.gain * level * m_volume / kFullVolume});
            }
            voice.begun = true;
            mixVoice(voice, m_buses[indexOf(voice.kind)].data(), count);
        }
    }
    std::array<float, kEffectKinds> levels{}, givenWay{};
    std::array<bool, kEffectKinds> isCue{};
    for (int kind = 0; kind < kEffectKinds; ++kind) {
        const EffectKindRow& row = rowOf(EffectKind{kind});
        levels[kind] = gainOf(row.decibels);
        // Held as the distance from 1, so that way scales it: -10 dB is 0.316, kept as -0.684, and
        // half way there the gain is 0.658.
        givenWay[kind] = gainOf(row.givesWayBy) - 1;
        isCue[kind] = row.ducksOthers;
    }
    for (int i = 0; i < count; ++i) {
        const float way = m_givingWay.next();
        for (int kind = 0; kind < kEffectKinds; ++kind) {
            const float gain = levels[kind] * (1 + way * givenWay[kind]);
            for (int channel = 2 * i; channel < 2 * i + 2; ++channel) {
                const float sample = m_buses[kind][channel] * gain;
                mix[channel] += sample;
                if (effects) effects[channel] += sample;
                if (cues && isCue[kind]) cues[channel] += sample;
            }
        }
    }
}

/// Reads between the frames by a straight line when the rate is not 1. A loop that ends in the
/// middle of the frames starts again at once.
void EffectVoices::mixVoice(Voice& voice, float* into, int count) {
    const EffectSound& sound = *voice.sound;
    const std::size_t length = sound.frames();
    const float gain = voice.gain * float(m_volume) / kFullVolume;
    for (int i = 0; i < count; ++i) {
        if (voice.at >= double(length)) {
            if (!voice.loops) return;
            voice.at -= double(length);
        }
        const auto frame = std::size_t(voice.at);
        const float between = float(voice.at - double(frame));
        float left = sound.left(frame), right = sound.right(frame);
        // At position 10.25 this gives three quarters of frame 10 and one quarter of frame 11.
        // After the last frame a loop blends towards its first, a one-off towards silence.
        if (between > 0) {
            const bool last = frame + 1 == length;
            const std::size_t next = last ? 0 : frame + 1;
            const float nextLeft = last && !voice.loops ? 0.f : sound.left(next);
            const float nextRight = last && !voice.loops ? 0.f : sound.right(next);
            left += between * (nextLeft - left);
            right += between * (nextRight - right);
        }
        const float fade = voice.fading ? voice.fade.next() : 1.f;
        into[2 * i] += left * gain * fade;
        into[2 * i + 1] += right * gain * fade;
        voice.at += voice.rate;
        if (voice.fading && voice.fade.value() == 0) {
            // Only marked here; the sound is kept until fadeOut next clears the place.
            voice.ended = true;
            return;
        }
    }
}

}  // namespace engine
