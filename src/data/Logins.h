// When the player comes: whether they have ever saved, the run of days on which the daily gift was
// taken, and the time of the first save.
#pragma once

#include <cstdint>

#include "data/LoginStreak.h"

class Logins {
public:
    bool isBeginner() const { return m_beginner; }
    void setIsBeginner(bool beginner) { m_beginner = beginner; }

    /// The day of the login streak, 1 to 7; 0 once today's gift has been taken.
    int getCurrDay() const { return m_streak.today(); }
    /// The month and day of the last counted login.
    LoginStreak::MonthDay getLastLoginMonthDay() const { return m_streak.lastLogin(); }
    /// Whether the last counted login was today.
    bool isTodayCurrDay() const { return m_streak.wasLastLoginDaysAgo(0); }
    /// Whether the last counted login was yesterday.
    bool isTodayNextDay() const { return m_streak.wasLastLoginDaysAgo(1); }
    /// Counts today's login: it becomes the last login, and today's gift is taken.
    void setTodayAsLastLogin() { m_streak.countToday(); }
    /// Whole hours since the first save.
    int getHoursFromInstall() const;

    void load(const engine::Store& store, bool neverSaved);
    /// The first save notes the install time.
    void save(engine::Store& store);

private:
    bool m_beginner = false;
    LoginStreak m_streak;
    /// 0 until the first save.
    std::int64_t m_installSeconds = 0;
};
