// A gain that glides to where it is sent, a sample at a time and by a straight line, so that a
// fade or a turn of the ducking is never a step the ear hears as a click. It runs on the audio
// thread; whoever sends it elsewhere holds the voices' lock or owns it alone.
#pragma once

#include <algorithm>

namespace engine {

class Ramp {
public:
    /// Down and up each take the given number of samples across the whole way from 0 to 1.
    Ramp(float value, float samplesDown, float samplesUp)
        : m_value(value), m_target(value), m_down(1 / samplesDown), m_up(1 / samplesUp) {}

    void goTo(float target) { m_target = target; }
    float value() const { return m_value; }

    /// The gain for the next sample.
    float next() {
        if (m_value > m_target)
            m_value = std::max(m_target, m_value - m_down);
        else if (m_value < m_target)
            m_value = std::min(m_target, m_value + m_up);
        return m_value;
    }

private:
    float m_value, m_target;
    float m_down, m_up;
};

}  // namespace engine
