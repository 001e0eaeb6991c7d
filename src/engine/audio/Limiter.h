// Keeps the stereo mix below its ceiling however many sounds pile up. It looks a few milliseconds
// ahead, so the gain is already down when a peak arrives, and it judges peaks between the samples
// too, as a speaker's reconstruction filter will produce them. Both channels share one gain, so
// the stereo image does not swing.
#pragma once

#include <deque>
#include <vector>

namespace engine {

class Limiter {
public:
    static constexpr double kCeilingDecibels = -1.5;
    static constexpr double kLookAheadSeconds = 0.005;
    static constexpr double kReleaseSeconds = 0.15;

    explicit Limiter(int sampleRate);

    /// Limits interleaved stereo frames in place. What comes out is late by `latency` frames.
    void process(float* frames, int count);
    int latency() const { return m_lookAhead + kInterpolationDelay; }
    /// The gain on the frame last put out, 1 when nothing is held down.
    float gain() const { return m_gain; }

private:
    static constexpr int kInterpolationDelay = 8;

    float peakBetweenSamples(float left, float right);
    float gainFor(float peak);

    int m_lookAhead;
    float m_ceiling;
    float m_release;
    // Recent samples of each channel, for the peaks between them.
    std::vector<float> m_history;
    int m_historyAt = 0;
    // The gains wanted by the frames still in view, each with the frame it belongs to.
    std::deque<std::pair<long, float>> m_wanted;
    long m_frame = 0;
    float m_held = 1;
    // The running average of the held gain over the look-ahead, which turns steps into ramps.
    std::vector<float> m_heldWindow;
    double m_heldSum;
    std::vector<float> m_delay;
    int m_delayAt = 0;
    float m_gain = 1;
};

}  // namespace engine
