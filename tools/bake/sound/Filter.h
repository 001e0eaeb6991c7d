/*
 * Filters a signal sample by sample. `tune` turns a frequency into `m_rate`, and `step` combines
 * it with two values kept from the sample before, so each signal needs its own filter, fed in
 * order. Until `tune` is called, Low and Band give nothing.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include "sound/Signal.h"

namespace bake {

// A two-pole state-variable filter, the kind that stays stable while its frequency sweeps.
class Filter {
public:
    enum class Pass { Low, Band, High };

    static constexpr double kFlat = std::numbers::sqrt2 / 2;

    explicit Filter(Pass pass, double resonance = kFlat) : m_pass(pass), m_damping(1 / resonance) {}

    void tune(double hertz) {
        // The tangent grows without bound towards half the sample rate, so the frequency stops at
        // 0.45 of it.
        m_rate = std::tan(std::numbers::pi * std::min(hertz / kSampleRate, 0.45));
    }

    double step(double input) {
        const double high =
            (input - (m_damping + m_rate) * m_band - m_low) / (1 + m_rate * (m_damping + m_rate));
        const double band = m_band + m_rate * high;
        const double low = m_low + m_rate * band;
        m_band = 2 * band - m_band;
        m_low = 2 * low - m_low;
        return m_pass == Pass::Low ? low : m_pass == Pass::Band ? band : high;
    }

private:
    Pass m_pass;
    double m_damping;
    double m_rate = 0, m_band = 0, m_low = 0;
};

}  // namespace bake
