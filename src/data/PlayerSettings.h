// The switches the player sets: sound, and the weather on the board.
#pragma once

#include <span>

#include "data/SavedKey.h"

class PlayerSettings {
public:
    static std::span<const SavedKey> savedKeys();

    bool isSoundOn() const { return m_soundOn; }
    /// Pauses or resumes what is playing as well.
    void setSoundOn(bool on);
    /// Hands the stored switch to the sound manager.
    void initSound() const;
    /// Whether the weather shows on the board.
    bool getWeather() const { return m_weatherOn; }
    void setWeather(bool on) { m_weatherOn = on; }

private:
    bool m_soundOn = true;
    bool m_weatherOn = true;
};
