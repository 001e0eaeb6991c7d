// Small seeded random streams, from which two machines can draw the same numbers. Play itself uses
// `engine::Random`.
#pragma once

#include <cstdint>

#include "engine/base/Instance.h"

struct RandomStream {
    /// 0 to 32767.
    int next() {
        ++draws;
        state = state * 1103515245u + 12345u;
        return state >> 16 & 0x7FFF;
    }

    std::uint32_t state = 1;
    int draws = 0;
};

inline void mysrand(std::uint32_t seed) {
    engine::instance<RandomStream>().state = seed;
}
inline int myrand() {
    return engine::instance<RandomStream>().next();
}

/// Three streams from one seed, so that drawing from one never moves another.
class ClientSrandGen {
public:
    explicit ClientSrandGen(std::uint32_t seed) { setSeed(seed); }

    void setSeed(std::uint32_t seed) {
        m_map.state = seed;
        m_shoot.state = seed / 2;
        m_unorder.state = seed / 3;
    }

    int mapRand() { return m_map.next(); }
    int shootRand() { return m_shoot.next(); }
    int unorderRand() { return m_unorder.next(); }

private:
    RandomStream m_map;
    RandomStream m_shoot;
    RandomStream m_unorder;
};
