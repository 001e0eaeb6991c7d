/*
 * Looks up sound ids in the loader's table and plays their files as music or effects, as far as
 * the two switches allow. Music refused by its switch is kept in `m_waitingMusic` for
 * `resumeSoundBg`. Effects also pass a throttle, which rests on the time of the last accepted
 * effect and on the flag that a voice sets. Handles of remembered effects stay in `m_handles`, so
 * that they can be stopped or resumed by id.
 */
#include "core/SoundMgr.h"

#include <algorithm>

#include "core/UserDataMgr.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

constexpr double kThrottleSeconds = 0.3;
constexpr double kVoiceSeconds = 1.1;

}  // namespace

SoundMgr* SoundMgr::getInstance() {
    return &instance<SoundMgr>();
}

// The callback fires from `initSound`, in the constructor's body, when all the members it touches
// exist.
SoundMgr::SoundMgr() : m_loader([this] { playSoundBg(sounds::kTitleMusic); }) {
    initSound();
}

void SoundMgr::initSound() {
    const Store& saved = *UserDataMgr::getInstance();
    // The switches must be set before the list is read, since reading it may start the title
    // music. This one overrules the other two.
    const bool soundOn = saved.getBool(kSoundKey, true);
    m_musicOn = soundOn && saved.getBool("bgSoundOn", true);
    m_effectsOn = soundOn && saved.getBool("gameSoundOn", true);
    m_loader.setXmlPath("sound/sound.xml");
}

void SoundMgr::loadSoundList(int number) {
    m_loader.setXmlPath(concat("sound/sound", number, ".xml"));
}

std::optional<std::string> SoundMgr::pathOf(SoundId id) const {
    auto path = m_loader.getSoundPath(id);
    if (!path) noteMissing("sound", concat(id));
    return path;
}

void SoundMgr::playSoundBg(SoundId id, bool loop) {
    if (const auto path = pathOf(id)) playSoundBg(*path, loop);
}

void SoundMgr::playSoundBg(const std::string& path, bool loop) {
    if (m_musicOn) {
        m_waitingMusic.reset();
        audio().playMusic(path, loop);
    } else {
        // Only the latest request waits; it replaces an earlier one.
        m_waitingMusic = {path, loop};
    }
}

void SoundMgr::stopSoundBg() {
    // Otherwise the next resume would start music that has been stopped.
    m_waitingMusic.reset();
    audio().stopMusic();
}

void SoundMgr::pauseSoundBg() {
    audio().pauseMusic();
}

void SoundMgr::resumeSoundBg() {
    if (!m_musicOn) return;
    // A copy is needed: `playSoundBg` resets `m_waitingMusic` while it still uses the path it was
    // given by reference.
    if (const auto music = m_waitingMusic) {
        playSoundBg(music->path, music->loop);
    } else {
        audio().resumeMusic();
    }
}

void SoundMgr::pauseAllSound() {
    pauseSoundBg();
    audio().pauseAllEffects();
}

void SoundMgr::resumeAllSound() {
    resumeSoundBg();
    if (!m_effectsOn) return;
    // A loop the game still counts on, such as the rain or a ticking charge, would otherwise stay
    // silent until it is stopped. A one-off that the pause cut short is not worth finishing.
    for (const auto& [id, handle] : m_handles) audio().resumeEffect(handle);
}

void SoundMgr::playEffect(SoundId id, EffectOptions options) {
    // With effects off the throttle is not asked, so unheard effects do not move its clock.
    if (!m_effectsOn || !passesThrottle(options.throttled)) return;
    const auto path = pathOf(id);
    if (!path) return;
    // A second loop under a remembered id could never be stopped.
    if (options.loop && options.remember) stopEffect(id);
    const EffectHandle handle = audio().playEffect(*path, options.loop, m_loader.kindOf(id));
    if (options.remember) m_handles[id] = handle;
}

void SoundMgr::playVoice(SoundId id, EffectOptions options) {
    // Lifts the long quiet time for this one call; a voice with `throttled` set still has to keep
    // the short one.
    setForceCheck(false);
    playEffect(id, options);
    setForceCheck(true);
}

bool SoundMgr::passesThrottle(bool throttled) {
    const double now = timeSource().monotonicSeconds();
    if (m_lastEffectTime && (throttled || m_forceCheck)) {
        const double quietTime = m_forceCheck ? kVoiceSeconds : kThrottleSeconds;
        if (now - *m_lastEffectTime < quietTime) return false;
        m_forceCheck = false;
    }
    m_lastEffectTime = now;
    return true;
}

void SoundMgr::stopEffect(SoundId id) {
    // Taking the handle out of the map means a second stop does nothing. Effects played without
    // `remember` are not reached.
    if (const auto remembered = m_handles.extract(id)) audio().stopEffect(remembered.mapped());
}

void SoundMgr::stopAllEffect() {
    m_handles.clear();
    audio().stopAllEffects();
}

void SoundMgr::setVolume(float volume) {
    audio().setMusicVolume(std::max(volume, 0.0f));
    audio().setEffectsVolume(volume);
}
