#include "engine/audio/Limiter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/audio/Decibels.h"

namespace engine {
namespace {

constexpr int kTaps = 16;
constexpr int kPhases = 4;

// Windowed sinc weights that rebuild the signal a quarter, a half and three quarters of the way
// from the middle sample to the next, from the sixteen samples around it.
const auto kBetween = [] {
    std::array<std::array<float, kTaps>, kPhases - 1> weights{};
    for (int phase = 1; phase < kPhases; ++phase) {
        for (int tap = 0; tap < kTaps; ++tap) {
            const double t = kTaps / 2 - 1 + double(phase) / kPhases - tap;
            const double sinc = std::sin(std::numbers::pi * t) / (std::numbers::pi * t);
            const double window = 0.5 + 0.5 * std::cos(std::numbers::pi * t / (kTaps / 2));
            weights[phase - 1][tap] = float(sinc * window);
        }
    }
    return weights;
}();

}  // namespace

Limiter::Limiter(int sampleRate)
    : m_lookAhead(std::max(1, int(std::lround(kLookAheadSeconds * sampleRate)))),
      m_ceiling(gainOf(kCeilingDecibels)),
      m_release(float(1 - std::exp(-1.0 / (kReleaseSeconds * sampleRate)))),
      m_history(2 * kTaps),
      m_heldWindow(m_lookAhead, 1.f),
      m_heldSum(m_lookAhead),
      m_delay(2 * latency()) {}

float Limiter::peakBetweenSamples(float left, float right) {
    m_history[m_historyAt] = left;
    m_history[kTaps + m_historyAt] = right;
    m_historyAt = (m_historyAt + 1) % kTaps;
    float peak = 0;
    for (const float* channel : {&m_history[0], &m_history[kTaps]}) {
        // The sample that sits in the middle of the history, and what lies after it.
        peak = std::max(peak, std::abs(channel[(m_historyAt + kTaps / 2 - 1) % kTaps]));
        for (const auto& weights : kBetween) {
            float value = 0;
            for (int tap = 0; tap < kTaps; ++tap)
                value += weights[tap] * channel[(m_historyAt + tap) % kTaps];
            peak = std::max(peak, std::abs(value));
        }
    }
    return peak;
}

float Limiter::gainFor(float peak) {
    // The least gain wanted by any frame within the look-ahead.
    const float wanted = peak > m_ceiling ? m_ceiling / peak : 1.f;
    while (!m_wanted.empty() && m_wanted.back().second >= wanted) m_wanted.pop_back();
    m_wanted.emplace_back(m_frame, wanted);
    while (m_wanted.front().first < m_frame - m_lookAhead) m_wanted.pop_front();
    // Down at once, back up slowly.
    m_held = std::min(m_wanted.front().second, m_held + (1 - m_held) * m_release);
    // Averaged over the look-ahead, the gain has reached each frame's need by the time that frame
    // leaves the delay.
    const int slot = int(m_frame % m_lookAhead);
    m_heldSum += m_held - m_heldWindow[slot];
    m_heldWindow[slot] = m_held;
    ++m_frame;
    return float(m_heldSum / m_lookAhead);
}

void Limiter::process(float* frames, int count) {
    for (int i = 0; i < count; ++i) {
        float& left = frames[2 * i];
        float& right = frames[2 * i + 1];
        m_gain = gainFor(peakBetweenSamples(left, right));
        const int slot = 2 * m_delayAt;
        std::swap(left, m_delay[slot]);
        std::swap(right, m_delay[slot + 1]);
        m_delayAt = (m_delayAt + 1) % latency();
        // Rounding in the average must not let a sample through the ceiling.
        left = std::clamp(left * m_gain, -m_ceiling, m_ceiling);
        right = std::clamp(right * m_gain, -m_ceiling, m_ceiling);
    }
}

}  // namespace engine
