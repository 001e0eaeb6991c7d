#pragma once

// Sound as a list of samples, and what is done to whole sounds: mixing, looping and levelling.

#include <cstddef>
#include <vector>

namespace bake {

inline constexpr int kSampleRate = 44100;

using Signal = std::vector<float>;

struct Stereo {
    Signal left, right;
};

size_t samplesIn(double seconds);
double gainOf(double decibels);
double rootMeanSquare(const Signal& signal);

// Adds `source` from sample `at` on, lengthening `mix` if need be.
void mixInto(Signal& mix, const Signal& source, size_t at = 0, double gain = 1);

// Played this many times as fast, and so also higher.
Signal spedUp(const Signal& signal, double speed);

// What rings on beyond `length` is mixed into the start, as it would be heard in a loop.
Signal folded(const Signal& signal, size_t length);

// Cuts what is inaudible from both ends, and closes without a click.
void trimSilence(Signal& signal);

// Amplifies, and rounds off the peaks that would clip.
void amplify(Signal& signal, double gain);

// How loud the loudest tenth of a second is to the ear, as a gain. Throws if all is silent.
double loudnessOf(const Signal& signal);

}  // namespace bake
