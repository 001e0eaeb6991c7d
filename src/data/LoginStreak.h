// The run of days on which the daily gift was taken. What is saved is the last counted day and its
// date; which day today is follows from them at load, so restarting changes nothing.
#pragma once

#include "engine/store/Store.h"

class LoginStreak {
public:
    static constexpr int kLongest = 7;

    /// 0 and 0 for never.
    struct MonthDay {
        int month = 0;
        int day = 0;

        bool operator==(const MonthDay&) const = default;
    };

    /// 1 to 7, or 0 once today's gift has been taken.
    int today() const { return m_today; }
    MonthDay lastLogin() const { return m_lastLogin; }
    bool wasLastLoginDaysAgo(int days) const;
    void countToday();

    void save(engine::Store& store) const;
    void load(const engine::Store& store);

private:
    MonthDay m_lastLogin;
    int m_lastCounted = 1;
    int m_today = 1;
};
