/*
 * Measures, mixes, trims and levels sounds held as plain lists of samples. Seconds become sample
 * counts through `samplesIn`, and decibels become factors through `gainOf`. `loudnessOf` only
 * measures, while `amplify` changes the samples and bends their peaks, so a sound can end up
 * quieter than the gain alone would make it.
 */
#include "sound/Signal.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

#include "sound/Filter.h"
#include "support/BakeError.h"

namespace bake {
namespace {

// Peaks bend from the knee on and never pass the ceiling, which leaves the mixer some room.
constexpr float kKnee = 0.5f;
constexpr float kCeiling = 0.72f;

constexpr double kInaudible = -54;  // decibels below the peak
constexpr double kSilent = 1e-5;
constexpr double kClosingTime = 0.008;
constexpr double kLoudnessWindow = 0.1;
constexpr double kFaintlyHeardBelow = 120;  // hertz

}  // namespace

size_t samplesIn(double seconds) {
    return std::lround(std::max(0.0, seconds) * kSampleRate);
}

double gainOf(double decibels) {
    return std::pow(10, decibels / 20);
}

double rootMeanSquare(const Signal& signal) {
    const double energy = std::inner_product(signal.begin(), signal.end(), signal.begin(), 0.0);
    return std::sqrt(energy / std::max<size_t>(1, signal.size()));
}

void mixInto(Signal& mix, const Signal& source, size_t at, double gain) {
    mix.resize(std::max(mix.size(), at + source.size()));
    for (size_t i = 0; i < source.size(); ++i) mix[at + i] += source[i] * gain;
}

Signal spedUp(const Signal& signal, double speed) {
    Signal result;
    // `speed` has to be above 0, or `at` would never reach the end.
    for (double at = 0; at + 1 < signal.size(); at += speed) {
        const size_t before = at;
        result.push_back(std::lerp(signal[before], signal[before + 1], float(at - before)));
    }
    return result;
}

Signal folded(const Signal& signal, size_t length) {
    Signal loop(length);
    // With a `length` of 4, sample 5 is added to sample 1. A `length` of 0 is allowed only for an
    // empty signal.
    for (size_t i = 0; i < signal.size(); ++i) loop[i % length] += signal[i];
    return loop;
}

void trimSilence(Signal& signal) {
    float peak = 0;
    for (const float sample : signal) peak = std::max(peak, std::abs(sample));
    // -54 dB is about 0.002 of the peak. In pure silence the floor is 0 and nothing exceeds it, so
    // the signal ends up empty.
    const auto audible = [floor = peak * gainOf(kInaudible)](float sample) {
        return std::abs(sample) > floor;
    };
    signal.erase(std::find_if(signal.rbegin(), signal.rend(), audible).base(), signal.end());
    signal.erase(signal.begin(), std::ranges::find_if(signal, audible));
    const size_t closing = std::min(signal.size(), samplesIn(kClosingTime));
    for (size_t i = 0; i < closing; ++i) signal[signal.size() - 1 - i] *= float(i) / closing;
}

void amplify(Signal& signal, double gain) {
    constexpr float kBend = kCeiling - kKnee;
    for (float& sample : signal) {
        sample *= gain;
        // The bend starts with the slope of the straight part, so there is no corner at the knee:
        // 0.72 becomes 0.5 + 0.22 * tanh(1), about 0.67.
        if (const float excess = std::abs(sample) - kKnee; excess > 0)
            sample = std::copysign(kKnee + kBend * std::tanh(excess / kBend), sample);
    }
}

double loudnessOf(const Signal& signal) {
    Filter ear(Filter::Pass::High);
    ear.tune(kFaintlyHeardBelow);
    const size_t window = samplesIn(kLoudnessWindow);
    std::vector<double> energies(window);
    double sum = 0, loudest = 0;
    for (size_t i = 0; i < signal.size(); ++i) {
        const double energy = std::pow(ear.step(signal[i]), 2);
        // `energies` is a ring of the last 4410 values; the one that drops out is taken off the
        // sum, which spares adding up the window anew for each sample.
        sum += energy - std::exchange(energies[i % window], energy);
        loudest = std::max(loudest, sum);
    }
    const double loudness = std::sqrt(loudest / window);
    if (!(loudness > kSilent)) throw BakeError("the sound is silent");
    return loudness;
}

}  // namespace bake
