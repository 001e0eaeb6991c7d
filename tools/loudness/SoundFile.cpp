/*
 * Turns the bytes of a sound file into interleaved float samples, and writes such samples out as a
 * WAV file. Reading loads the file whole and looks at its first bytes: a WAV is walked chunk by
 * chunk, and its format must come before its data, while the rest goes to LAME's decoder. Input
 * that cannot be used ends in an exception. Writing goes piece by piece: room for the header
 * first, then the samples, and on closing the header with the final sizes.
 */
#include "loudness/SoundFile.h"

#include <lame/lame.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <utility>

namespace loudness {
namespace {

constexpr int kPcm = 1, kFloat = 3, kExtensible = 0xfffe;
// 12 bytes up to "WAVE", 8 + 16 for the format chunk and 8 before the samples. The constructor
// reserves this much and close() fills it, so the two must agree or samples are overwritten.
constexpr std::size_t kWavHeaderBytes = 44;

uint32_t numberAt(const std::string& bytes, std::size_t at, int size) {
    if (at + size > bytes.size()) throw std::runtime_error("the file ends too soon");
    uint32_t number = 0;
    // The lowest byte comes first: 44 AC gives 0xAC44, or 44100. Without the uint8_t, a byte above
    // 7F could be sign-extended over the higher ones.
    for (int i = 0; i < size; ++i) number |= uint32_t(uint8_t(bytes[at + i])) << 8 * i;
    return number;
}

std::string littleEndian(uint32_t number, int size) {
    std::string text;
    for (int i = 0; i < size; ++i) text += char(number >> 8 * i);
    return text;
}

struct WavFormat {
    int encoding = 0, channels = 0, rate = 0, bits = 0;
};

WavFormat formatOf(const std::string& bytes, std::size_t at) {
    WavFormat format{int(numberAt(bytes, at, 2)), int(numberAt(bytes, at + 2, 2)),
                     int(numberAt(bytes, at + 4, 4)), int(numberAt(bytes, at + 14, 2))};
    // An extensible header names the true encoding in the first two bytes of its sub-format.
    if (format.encoding == kExtensible) format.encoding = int(numberAt(bytes, at + 24, 2));
    return format;
}

Sound samplesOf(const std::string& bytes, std::size_t at, std::size_t size, WavFormat format) {
    if (format.channels < 1 || format.rate < 1)
        throw std::runtime_error("the WAV header is faulty");
    Sound sound{{}, format.channels, format.rate};
    // A data chunk may claim more bytes than the file holds; those that are there are still read.
    size = std::min(size, bytes.size() - at);
    if (format.encoding == kPcm && format.bits == 16) {
        // -32768 becomes -1 and 32767 just under 1. An odd byte at the end is left out.
        for (std::size_t i = 0; i + 2 <= size; i += 2)
            sound.samples.push_back(int16_t(numberAt(bytes, at + i, 2)) / 32768.f);
    } else if (format.encoding == kFloat && format.bits == 32) {
        sound.samples.resize(size / 4);
        std::memcpy(sound.samples.data(), bytes.data() + at, sound.samples.size() * 4);
    } else {
        throw std::runtime_error("only 16-bit and float WAV files are read");
    }
    // Drops an incomplete last frame, so that every channel has equally many samples.
    sound.samples.resize(sound.frames() * sound.channels);
    return sound;
}

Sound decodeWav(const std::string& bytes) {
    std::optional<WavFormat> format;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string name = bytes.substr(at, 4);
        const std::size_t size = numberAt(bytes, at + 4, 4);
        if (name == "fmt ") format = formatOf(bytes, at + 8);
        if (name == "data") {
            if (!format) throw std::runtime_error("the WAV data comes before its format");
            return samplesOf(bytes, at + 8, size, *format);
        }
        // A chunk of odd length is followed by a padding byte that its size leaves out: size 5
        // moves on by 8 + 5 + 1 = 14.
        at += 8 + size + size % 2;
    }
    throw std::runtime_error("the WAV file holds no samples");
}

Sound decodeMp3(const std::string& bytes) {
    // The decoder's tables are shared by all its instances and rebuilt by each.
    static std::mutex oneAtATime;
    const std::lock_guard lock(oneAtATime);
    // Declared after the lock, so that the decoder is freed while the lock is still held.
    const std::unique_ptr<hip_global_flags, int (*)(hip_t)> decoder(hip_decode_init(),
                                                                    hip_decode_exit);
    hip_set_errorf(decoder.get(), nullptr);
    hip_set_msgf(decoder.get(), nullptr);
    constexpr std::size_t kMostInAFrame = 4608;
    // The decoder answers nothing for the encoder's tag and while it finds its feet, so only a
    // run of empty answers means the end.
    constexpr int kEmptyAnswersAtTheEnd = 4;
    short left[kMostInAFrame], right[kMostInAFrame];
    // LAME wants bytes it may write to, hence the copy.
    std::string input = bytes;
    auto* data = reinterpret_cast<unsigned char*>(input.data());
    std::size_t length = input.size();
    Sound sound;
    // The first call hands over the whole file. The later ones pass no new bytes and draw further
    // frames from what the decoder has kept.
    for (int empty = 0; empty < kEmptyAnswersAtTheEnd; length = 0) {
        mp3data_struct header{};
        const int frames = hip_decode1_headers(decoder.get(), data, length, left, right, &header);
        if (frames < 0) throw std::runtime_error("the MP3 data is faulty");
        // Answers of 0, 0, 1152, 0, 0, 0, 0 count 1, 2, 0, 1, 2, 3, 4, and the loop ends there.
        empty = frames == 0 ? empty + 1 : 0;
        if (header.header_parsed)
            sound = {std::move(sound.samples), header.stereo, header.samplerate};
        for (int i = 0; i < frames; ++i) {
            sound.samples.push_back(left[i] / 32768.f);
            if (sound.channels == 2) sound.samples.push_back(right[i] / 32768.f);
        }
    }
    if (sound.samples.empty()) throw std::runtime_error("the MP3 file holds no samples");
    return sound;
}

}  // namespace

Sound decodeSound(const std::string& bytes) {
    if (bytes.starts_with("RIFF") && bytes.substr(8, 4) == "WAVE") return decodeWav(bytes);
    return decodeMp3(bytes);
}

Sound readSound(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    // The message leaves out the file's name, which main() prints before it.
    if (!stream) throw std::runtime_error("cannot be read");
    return decodeSound({std::istreambuf_iterator<char>(stream), {}});
}

WavWriter::WavWriter(const std::filesystem::path& file, int channels, int rate)
    : m_stream(file, std::ios::binary | std::ios::trunc), m_channels(channels), m_rate(rate) {
    if (!m_stream) throw std::runtime_error(file.string() + " cannot be written");
    m_stream << std::string(kWavHeaderBytes, '\0');
}

void WavWriter::add(const float* samples, std::size_t count) {
    m_stream.write(reinterpret_cast<const char*>(samples), std::streamsize(count * sizeof(float)));
    m_bytes += count * sizeof(float);
}

bool WavWriter::close() {
    // The destructor calls this too. A second call reports the stream's state and does not write
    // the header again.
    if (std::exchange(m_closed, true)) return bool(m_stream);
    const uint32_t frameBytes = sizeof(float) * m_channels;
    const std::string format = littleEndian(kFloat, 2) + littleEndian(m_channels, 2) +
                               littleEndian(m_rate, 4) + littleEndian(m_rate * frameBytes, 4) +
                               littleEndian(frameBytes, 2) + littleEndian(8 * sizeof(float), 2);
    const std::string header = "RIFF" + littleEndian(kWavHeaderBytes - 8 + m_bytes, 4) + "WAVE" +
                               "fmt " + littleEndian(format.size(), 4) + format + "data" +
                               littleEndian(m_bytes, 4);
    m_stream.seekp(0);
    m_stream << header;
    m_stream.close();
    return bool(m_stream);
}

}  // namespace loudness
