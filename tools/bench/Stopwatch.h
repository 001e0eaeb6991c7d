// The milliseconds since it was made, by one of three clocks. Processor time is what the work
// cost, however busy the machine is with other things.
#pragma once

#include <ctime>

namespace bench {

class Stopwatch {
public:
    enum Kind : clockid_t {
        kWall = CLOCK_MONOTONIC,
        kThisThread = CLOCK_THREAD_CPUTIME_ID,
        kAllThreads = CLOCK_PROCESS_CPUTIME_ID,
    };

    explicit Stopwatch(Kind kind) : m_kind(kind), m_start(now()) {}

    double ms() const { return now() - m_start; }

private:
    double now() const {
        timespec time{};
        clock_gettime(m_kind, &time);
        return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
    }

    Kind m_kind;
    double m_start;
};

}  // namespace bench
