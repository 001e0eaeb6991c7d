/*
 * Converts samples to and from WAV bytes by hand, and to MP3 through LAME, all in memory. The WAV
 * side builds everything from `littleEndian` and reads it back with `wordAt`; its header layout
 * has to agree with the two offsets below. The MP3 side is a fixed sequence of LAME calls:
 * settings, initialisation, samples, flush, and last the tag.
 */
#include "sound/Encoding.h"

#include <lame/lame.h>

#include <cmath>
#include <cstdint>

#include "support/BakeError.h"
#include "support/Owned.h"

namespace bake {
namespace {

constexpr size_t kWavHeader = 44, kWavRateAt = 24;
constexpr float kFullScale = 32767;
/// Tunes keep the whole band that is heard, the air of their cymbals included: below this rate
/// the encoder resamples them, or keeps what lies above 16 kHz only where it strikes.
constexpr int kStereoKilobitsPerSecond = 192;
constexpr int kMonoKilobitsPerSecond = 128;
constexpr int kStereoHighestHertz = 20000;

// Lowest byte first: 300 in two bytes is 44, 1. A negative number passed in wraps, so -1 gives FF
// FF, as two's complement needs.
std::string littleEndian(uint32_t number, int bytes) {
    std::string text;
    for (int i = 0; i < bytes; ++i) text += char(number >> 8 * i);
    return text;
}

uint16_t wordAt(const std::string& bytes, size_t at) {
    // The casts keep bytes above 127 from turning negative before they are joined. `at` throws if
    // the file ends too early.
    return uint8_t(bytes.at(at)) | uint8_t(bytes.at(at + 1)) << 8;
}

}  // namespace

std::string toWav(const Signal& signal) {
    constexpr int kPcm = 1, kChannels = 1, kSampleBytes = 2;
    std::string data;
    // Expects samples from -1 to 1, which become -32767 to 32767.
    for (const float sample : signal)
        data += littleEndian(std::lround(sample * kFullScale), kSampleBytes);
    const std::string format = littleEndian(kPcm, 2) + littleEndian(kChannels, 2) +
                               littleEndian(kSampleRate, 4) +
                               littleEndian(kSampleRate * kSampleBytes, 4) +
                               littleEndian(kSampleBytes, 2) + littleEndian(8 * kSampleBytes, 2);
    // A chunk is a name, the length of its content and the content. RIFF with WAVE takes 12 bytes,
    // the format 8 + 16 and the start of the data 8, which makes 44, with the sample rate at 12 +
    // 8 + 4 = 24.
    const auto chunk = [](const char* name, const std::string& content) {
        return name + littleEndian(content.size(), 4) + content;
    };
    return chunk("RIFF", "WAVE" + chunk("fmt ", format) + chunk("data", data));
}

Signal fromWav(const std::string& bytes) {
    Signal signal;
    // An odd byte at the end is ignored.
    for (size_t at = kWavHeader; at + 1 < bytes.size(); at += 2)
        signal.push_back(int16_t(wordAt(bytes, at)) / kFullScale);
    const int rate = wordAt(bytes, kWavRateAt);
    // A file at half our rate has a speed of 0.5, which stretches it to twice as many samples.
    return rate == kSampleRate ? signal : spedUp(signal, double(rate) / kSampleRate);
}

// Both channels must be equally long, as the length of `left` is used for both.
std::string toMp3(const Signal& left, const Signal& right) {
    const Owned<lame_global_flags, lame_close> encoder(lame_init());
    lame_set_in_samplerate(encoder.get(), kSampleRate);
    lame_set_num_channels(encoder.get(), right.empty() ? 1 : 2);
    if (!right.empty()) {
        lame_set_out_samplerate(encoder.get(), kSampleRate);
        lame_set_lowpassfreq(encoder.get(), kStereoHighestHertz);
    }
    lame_set_brate(encoder.get(),
                   right.empty() ? kMonoKilobitsPerSecond : kStereoKilobitsPerSecond);
    lame_set_quality(encoder.get(), 5);
    // Puts the settings above into effect, so it has to follow them and precede the first samples.
    lame_init_params(encoder.get());

    // 1000 samples reserve 1250 + 16384 bytes, which leaves room for the flush as well.
    std::vector<unsigned char> mp3(left.size() * 5 / 4 + 16384);  // the encoder's worst case
    int size = lame_encode_buffer_ieee_float(encoder.get(), left.data(), right.data(), left.size(),
                                             mp3.data(), mp3.size());
    if (size < 0) throw BakeError("cannot be encoded");
    // The encoder holds back its last samples until now; they go after what is already written.
    size += lame_encode_flush(encoder.get(), mp3.data() + size, mp3.size() - size);
    // Comes after the flush, when the full length is known.
    lame_get_lametag_frame(encoder.get(), mp3.data(), size);  // over the first, blank frame
    return {mp3.begin(), mp3.begin() + size};
}

}  // namespace bake
