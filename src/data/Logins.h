// When the player comes: whether they have ever saved, the run of days on which the daily gift was
// taken, and the time of the first save.
#pragma once

#include <cstdint>

#include "data/LoginStreak.h"

class Logins {
public:
    bool isBeginner() const { return m_beginner; }
    void setBeginner(bool beginner) { m_beginner = beginner; }

    /// The day of the login streak, 1 to 7; 0 once today's gift has been taken.
    int streakDay() const { return m_streak.today(); }
    LoginStreak::MonthDay lastLogin() const { return m_streak.lastLogin(); }
    bool isLastLoginToday() const { return m_streak.wasLastLoginDaysAgo(0); }
    bool wasLastLoginYesterday() const { return m_streak.wasLastLoginDaysAgo(1); }
    void countTodaysLogin() { m_streak.countToday(); }
    /// Whole hours since the first save.
    int hoursSinceInstall() const;

    void load(const engine::Store& store, bool neverSaved);
    /// The first save notes the install time.
    void save(engine::Store& store);

private:
    bool m_beginner = false;
    LoginStreak m_streak;
    /// 0 until the first save.
    std::int64_t m_installSeconds = 0;
};
