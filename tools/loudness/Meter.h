// Loudness as EBU R128 has it, measured by libebur128: what the baker checks each sound against,
// and what the loudness tool prints for a recording or a baked file.
#pragma once

#include <cstddef>
#include <vector>

namespace loudness {

/// Samples of all channels, one frame after the other, full scale at 1.
struct Sound {
    std::vector<float> samples;
    int channels = 1;
    int rate = 44100;

    std::size_t frames() const { return samples.size() / channels; }
    double seconds() const { return double(frames()) / rate; }
};

/// Loudness in LUFS, range in LU, peaks in dBTP. Measures that found nothing above their gate
/// are minus infinity.
struct Measure {
    double integrated = 0;
    double range = 0;
    double truePeak = 0;
    double momentaryMax = 0;    // the loudest 0.4 s
    double shortTermMax = 0;    // the loudest 3 s
    long fullScaleSamples = 0;  // at or beyond what 16 bits can hold
    /// The short-term loudness, ten readings a second from the start.
    std::vector<double> shortTerm;
};

/// The short-term loudness is read every so many seconds.
inline constexpr double kShortTermEvery = 0.1;

/// A mono sound counts as played on both speakers, as the game plays it.
Measure measure(const Sound& sound);

}  // namespace loudness
