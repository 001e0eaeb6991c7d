// The one source of wall-clock time, monotonic time and the calendar. The game runs on the
// system's; scripted play and tests put a virtual one in its place.
#pragma once

#include <cstdint>

namespace engine {

struct Date {
    int year = 0;
    int month = 0;  ///< 1 to 12
    int day = 0;    ///< 1 to 31

    constexpr bool operator==(const Date&) const = default;
    Date plusDays(int days) const;
};

class Clock {
public:
    virtual ~Clock() = default;

    /// Since the epoch. The player can set it back.
    virtual std::int64_t wallMicroseconds() const = 0;
    virtual double monotonicSeconds() const = 0;
    /// The director tells the clock of each step it takes.
    virtual void onStep(double /*seconds*/) {}

    std::int64_t wallSeconds() const { return wallMicroseconds() / 1'000'000; }
    /// The local calendar date.
    Date today() const;
};

class SystemClock : public Clock {
public:
    std::int64_t wallMicroseconds() const override;
    double monotonicSeconds() const override;
};

/// Moves only when the game steps or when it is told to.
class VirtualClock : public Clock {
public:
    /// Starts at a local date and time of day.
    explicit VirtualClock(Date date, int hour = 12, int minute = 0, int second = 0);

    std::int64_t wallMicroseconds() const override;
    double monotonicSeconds() const override { return m_elapsed; }
    void onStep(double seconds) override { m_elapsed += seconds; }

    /// Sets the wall clock forwards or back, as a player might.
    void shiftWallClock(std::int64_t seconds) { m_startSeconds += seconds; }

private:
    std::int64_t m_startSeconds = 0;
    double m_elapsed = 0;
};

}  // namespace engine
