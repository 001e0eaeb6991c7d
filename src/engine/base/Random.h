// The 48-bit linear congruential generator, number for number the same as `lrand48`. The free
// functions draw from the game's own; whatever must not disturb its sequence keeps another.
#pragma once

#include <cstdint>

#include "engine/base/Instance.h"

namespace engine {

class Random {
public:
    explicit Random(std::int64_t value = 0) { seed(value); }

    void seed(std::int64_t value) {
        m_state = std::uint64_t{static_cast<std::uint32_t>(value)} << 16 | 0x330E;
    }
    /// 0 to 2^31 - 1.
    int next() {
        m_state = (m_state * 0x5DEECE66D + 0xB) & 0xFFFF'FFFF'FFFF;
        return static_cast<int>(m_state >> 17);
    }
    /// 0 to bound - 1; 0 when the bound is below 1.
    int below(int bound) { return bound < 1 ? 0 : next() % bound; }
    /// Uniform in [0, 1).
    float unit() { return static_cast<float>(next() >> 7) / (1 << 24); }

private:
    std::uint64_t m_state = 0;
};

inline void seedRandom(std::int64_t value) {
    instance<Random>().seed(value);
}
inline int randomBelow(int bound) {
    return instance<Random>().below(bound);
}
inline float randomUnit() {
    return instance<Random>().unit();
}

}  // namespace engine
