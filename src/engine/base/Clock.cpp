/*
 * Takes the time from the system or from counted steps, and turns local dates into seconds since
 * the epoch and back through the C library.
 */
#include "engine/base/Clock.h"

#include <chrono>
#include <ctime>

namespace engine {
namespace {

std::time_t toLocalTime(Date date, int hour, int minute, int second) {
    // The -1 leaves it to mktime to find whether summer time applies on that date.
    std::tm fields{.tm_sec = second,
                   .tm_min = minute,
                   .tm_hour = hour,
                   .tm_mday = date.day,
                   .tm_mon = date.month - 1,
                   .tm_year = date.year - 1900,
                   .tm_isdst = -1};
    return std::mktime(&fields);
}

Date toLocalDate(std::time_t time) {
    std::tm fields{};
    localtime_r(&time, &fields);
    return {fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday};
}

}  // namespace

// mktime carries days past the end of a month: 31 January plus 1 goes in as day 32 and comes back
// as 1 February.
Date Date::plusDays(int days) const {
    // Noon is safe from the hour that summer time adds or takes.
    return toLocalDate(toLocalTime({year, month, day + days}, 12, 0, 0));
}

Date Clock::today() const {
    return toLocalDate(wallSeconds());
}

std::int64_t SystemClock::wallMicroseconds() const {
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

double SystemClock::monotonicSeconds() const {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

VirtualClock::VirtualClock(Date date, int hour, int minute, int second)
    : m_startSeconds(toLocalTime(date, hour, minute, second)) {}

std::int64_t VirtualClock::wallMicroseconds() const {
    // Adding 0.5 rounds to the nearest microsecond where the cast alone would cut off.
    return m_startSeconds * 1'000'000 + static_cast<std::int64_t>(m_elapsed * 1e6 + 0.5);
}

}  // namespace engine
