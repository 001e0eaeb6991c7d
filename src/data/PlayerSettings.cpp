/*
 * Holds the player's switches, describes them to the saving code as a table of keys, and passes
 * the sound switch on to the sound manager.
 */
#include "data/PlayerSettings.h"

#include "core/SoundMgr.h"

std::span<const SavedKey> PlayerSettings::savedKeys() {
    // Static, because the returned span only points at the array.
    static const SavedKey kKeys[] = {
        {.key = SoundMgr::kSoundKey, .field = &PlayerSettings::m_soundOn, .fallback = true},
        {.key = "wea", .field = &PlayerSettings::m_weatherOn, .fallback = true},
    };
    return kKeys;
}

void PlayerSettings::setSoundOn(bool on) {
    // Stored first, since `initSound` reads the member.
    m_soundOn = on;
    initSound();
    if (on) {
        SoundMgr::getInstance()->resumeAllSound();
    } else {
        SoundMgr::getInstance()->pauseAllSound();
    }
}

void PlayerSettings::initSound() const {
    SoundMgr::getInstance()->setBgSoundOn(m_soundOn);
    SoundMgr::getInstance()->setGameSoundOn(m_soundOn);
}
