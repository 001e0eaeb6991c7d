/*
 * Writes the mixer's blocks to four WAV files and the start of each effect to a text file. The
 * frames heard so far serve as the clock for those starts, and one mutex guards the count and the
 * files, so calls may come from different threads. Closing comes last and tells whether everything
 * was written.
 */
#include "drive/Recorder.h"

#include <cmath>
#include <cstdio>

#include "drive/Errors.h"

namespace drive {
namespace {

constexpr int kChannels = 2;
constexpr int kSampleRate = 44100;

// Works on its own copy of the path: "out/run.wav" with "music" gives "out/run-music.wav".
std::filesystem::path beside(std::filesystem::path file, const std::string& part,
                             const std::string& extension = ".wav") {
    return file.replace_filename(file.stem().string() + "-" + part + extension);
}

std::ofstream opened(const std::filesystem::path& file) {
    std::ofstream stream(file);
    if (!stream) throw std::runtime_error("cannot write " + file.string());
    return stream;
}

}  // namespace

// The try covers the member initializers too, so a file that fails to open there also ends as
// BadScript.
Recorder::Recorder(const std::filesystem::path& file) try
    : m_file(file),
      m_mix(file, kChannels, kSampleRate),
      m_music(beside(file, "music"), kChannels, kSampleRate),
      m_effects(beside(file, "effects"), kChannels, kSampleRate),
      m_cues(beside(file, "cues"), kChannels, kSampleRate),
      m_onsets(opened(beside(file, "onsets", ".txt"))) {
} catch (const std::runtime_error& error) {
    throw BadScript(std::string("--record: ") + error.what());
}

void Recorder::began(const std::string& sound, engine::EffectKind kind, float rate, float gain) {
    const std::lock_guard lock(m_lock);
    char line[64];
    // After 66150 frames, a gain of 0.5 is listed at 1.5000 seconds and -6.021 decibels. The
    // sound's name can be of any length, so it stays out of the buffer.
    std::snprintf(line, sizeof line, "%.4f\t%s\t%.5f\t%.3f\t", double(m_frames) / kSampleRate,
                  engine::rowOf(kind).name, double(rate), 20 * std::log10(double(gain)));
    m_onsets << line << sound << "\n";
}

void Recorder::hear(const float* mix, const float* music, const float* effects, const float* cues,
                    int frames) {
    const std::lock_guard lock(m_lock);
    m_mix.add(mix, kChannels * frames);
    m_music.add(music, kChannels * frames);
    m_effects.add(effects, kChannels * frames);
    m_cues.add(cues, kChannels * frames);
    m_frames += frames;
}

void Recorder::close() {
    const std::lock_guard lock(m_lock);
    m_onsets.close();
    // A single & evaluates every operand, so all the files are closed even when one fails.
    const bool written =
        m_mix.close() & m_music.close() & m_effects.close() & m_cues.close() & !m_onsets.fail();
    if (!written) throw Failure("the recording " + m_file.string() + " could not be written whole");
}

}  // namespace drive
