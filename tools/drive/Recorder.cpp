#include "drive/Recorder.h"

#include "drive/Errors.h"

namespace drive {
namespace {

constexpr int kChannels = 2;
constexpr int kSampleRate = 44100;

std::filesystem::path beside(std::filesystem::path file, const std::string& part) {
    return file.replace_filename(file.stem().string() + "-" + part + ".wav");
}

}  // namespace

Recorder::Recorder(const std::filesystem::path& file) try
    : m_file(file),
      m_mix(file, kChannels, kSampleRate),
      m_music(beside(file, "music"), kChannels, kSampleRate),
      m_effects(beside(file, "effects"), kChannels, kSampleRate) {
} catch (const std::runtime_error& error) {
    throw BadScript(std::string("--record: ") + error.what());
}

void Recorder::hear(const float* mix, const float* music, const float* effects, int frames) {
    const std::lock_guard lock(m_lock);
    m_mix.add(mix, kChannels * frames);
    m_music.add(music, kChannels * frames);
    m_effects.add(effects, kChannels * frames);
}

void Recorder::close() {
    const std::lock_guard lock(m_lock);
    const bool written = m_mix.close() & m_music.close() & m_effects.close();
    if (!written) throw Failure("the recording " + m_file.string() + " could not be written whole");
}

}  // namespace drive
