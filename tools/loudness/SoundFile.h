// Reads the sound files that the game plays and that a recording writes: WAV with 16-bit or float
// samples, and MP3.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "loudness/Meter.h"

namespace loudness {

/// Throws `std::runtime_error` naming what is wrong with the file.
Sound readSound(const std::filesystem::path& file);

/// Sound from the bytes of a WAV or an MP3 file.
Sound decodeSound(const std::string& bytes);

/// Writes a WAV file of 32-bit float samples, which keep whatever goes beyond full scale, as the
/// frames come. The header tells the length once the writer closes.
class WavWriter {
public:
    /// Throws `std::runtime_error` if the file cannot be written.
    WavWriter(const std::filesystem::path& file, int channels, int rate);
    ~WavWriter() { close(); }

    void add(const float* samples, std::size_t count);
    /// False if any write failed.
    bool close();

private:
    std::ofstream m_stream;
    int m_channels, m_rate;
    std::size_t m_bytes = 0;
    bool m_closed = false;
};

}  // namespace loudness
