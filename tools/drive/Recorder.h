// Writes what the game's mixer plays to WAV files: FILE.wav as the speakers get it, and beside it
// FILE-music.wav, FILE-effects.wav and FILE-cues.wav, the music, the effects and the cues among
// them apart, at their mixing levels. FILE-onsets.txt lists each effect as it began: the second,
// the kind, the rate, the gain in decibels and the file, a line each.
#pragma once

#include <filesystem>
#include <fstream>
#include <mutex>

#include "engine/audio/AudioTap.h"
#include "loudness/SoundFile.h"

namespace drive {

class Recorder : public engine::AudioTap {
public:
    /// Throws `BadScript` naming a file that cannot be written.
    explicit Recorder(const std::filesystem::path& file);

    void began(const std::string& sound, engine::EffectKind kind, float rate, float gain) override;
    void hear(const float* mix, const float* music, const float* effects, const float* cues,
              int frames) override;
    /// Throws `Failure` if a write went wrong.
    void close();

private:
    std::mutex m_lock;
    std::filesystem::path m_file;
    loudness::WavWriter m_mix, m_music, m_effects, m_cues;
    std::ofstream m_onsets;
    long m_frames = 0;
};

}  // namespace drive
