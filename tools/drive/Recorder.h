// Writes what the game's mixer plays to WAV files: FILE.wav as the speakers get it, and beside it
// FILE-music.wav and FILE-effects.wav, the two apart at their mixing levels.
#pragma once

#include <filesystem>
#include <mutex>

#include "engine/audio/AudioTap.h"
#include "loudness/SoundFile.h"

namespace drive {

class Recorder : public engine::AudioTap {
public:
    /// Throws `BadScript` naming a file that cannot be written.
    explicit Recorder(const std::filesystem::path& file);

    void hear(const float* mix, const float* music, const float* effects, int frames) override;
    /// Throws `Failure` if a write went wrong.
    void close();

private:
    std::mutex m_lock;
    std::filesystem::path m_file;
    loudness::WavWriter m_mix, m_music, m_effects;
};

}  // namespace drive
