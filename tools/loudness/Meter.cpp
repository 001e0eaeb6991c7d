/*
 * Runs a whole sound through libebur128 once and collects its readings. Momentary and short-term
 * loudness change as the sound goes by, so they are asked for between the pieces fed in.
 * Integrated loudness, range and true peak cover everything fed so far and are read after the last
 * piece.
 */
#include "loudness/Meter.h"

#include <ebur128.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>

namespace loudness {
namespace {

// The largest positive 16-bit sample, about 0.99997.
constexpr float kFullScale = 32767.f / 32768.f;
constexpr double kSilence = -std::numeric_limits<double>::infinity();
// The library gives only the readings whose flags are set here, so a new reading may need its flag
// added.
constexpr int kMode =
    EBUR128_MODE_I | EBUR128_MODE_LRA | EBUR128_MODE_TRUE_PEAK | EBUR128_MODE_M | EBUR128_MODE_S;
// The meter is fed in pieces and asked for its momentary loudness after each, and for its
// short-term loudness after every tenth, ten times a second as the standard has it.
constexpr double kPieceSeconds = 0.01;
// The half rounds to the nearest: a quotient a hair under 10 would otherwise be cut to 9.
constexpr int kPiecesAShortTermReading = int(kShortTermEvery / kPieceSeconds + 0.5);

// For amplitudes: a gain of 0.5 gives about -6 dB, and 0 gives minus infinity.
double decibels(double gain) {
    return gain > 0 ? 20 * std::log10(gain) : kSilence;
}

// One of the meter's readings, or silence if it has none.
template <class Meter>
double reading(Meter meter) {
    double value = 0;
    const bool read = meter(&value) == EBUR128_SUCCESS;
    return read && std::isfinite(value) ? value : kSilence;
}

}  // namespace

Measure measure(const Sound& sound) {
    const std::unique_ptr<ebur128_state, void (*)(ebur128_state*)> state(
        ebur128_init(sound.channels, sound.rate, kMode),
        [](ebur128_state* state) { ebur128_destroy(&state); });
    if (!state) throw std::runtime_error("the loudness meter cannot take this sound's format");
    // Counts the one channel twice, which reads about 3 LU higher than it would as plain mono.
    if (sound.channels == 1) ebur128_set_channel(state.get(), 0, EBUR128_DUAL_MONO);

    // The maxima start from silence, because the default of 0 would stand above nearly every real
    // loudness.
    Measure result{.momentaryMax = kSilence, .shortTermMax = kSilence};
    // 441 frames at 44.1 kHz. At least one, or the loop would not advance at a very low rate.
    const std::size_t piece = std::max<std::size_t>(1, sound.rate * kPieceSeconds);
    for (std::size_t at = 0, count = 0; at < sound.frames(); at += piece, ++count) {
        const std::size_t frames = std::min(piece, sound.frames() - at);
        ebur128_add_frames_float(state.get(), sound.samples.data() + at * sound.channels, frames);
        result.momentaryMax = std::max(result.momentaryMax, reading([&](double* value) {
                                           return ebur128_loudness_momentary(state.get(), value);
                                       }));
        const bool isLast = at + piece >= sound.frames();
        // A sound of 0.25 s has 25 pieces and is read after pieces 0, 10, 20 and 24, the last one
        // being read whatever its number.
        if (count % kPiecesAShortTermReading == 0 || isLast) {
            result.shortTerm.push_back(reading(
                [&](double* value) { return ebur128_loudness_shortterm(state.get(), value); }));
            result.shortTermMax = std::max(result.shortTermMax, result.shortTerm.back());
        }
    }
    result.integrated =
        reading([&](double* value) { return ebur128_loudness_global(state.get(), value); });
    // Silence comes back as minus infinity, which becomes a range of 0.
    result.range = std::max(
        0.0, reading([&](double* value) { return ebur128_loudness_range(state.get(), value); }));
    result.truePeak = kSilence;
    for (unsigned channel = 0; channel < unsigned(sound.channels); ++channel) {
        const double peak =
            reading([&](double* value) { return ebur128_true_peak(state.get(), channel, value); });
        result.truePeak = std::max(result.truePeak, decibels(std::max(0.0, peak)));
    }
    result.fullScaleSamples = std::ranges::count_if(
        sound.samples, [](float sample) { return std::abs(sample) >= kFullScale; });
    return result;
}

}  // namespace loudness
