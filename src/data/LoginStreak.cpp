/*
 * Decides which day of the daily gift run today is, by comparing the saved date of the last login
 * with today and yesterday. `load` derives the day, and `countToday` then closes it by storing
 * today's date.
 */
#include "data/LoginStreak.h"

#include <algorithm>

#include "core/UserDataMgr.h"
#include "core/Utilities.h"

using namespace engine;

namespace {

LoginStreak::MonthDay daysAgo(int days) {
    const Date date = getCurrDate().plusDays(-days);
    return {date.month, date.day};
}

}  // namespace

bool LoginStreak::wasLastLoginDaysAgo(int days) const {
    return m_lastLogin == daysAgo(days);
}

void LoginStreak::countToday() {
    m_lastLogin = daysAgo(0);
    // A second call on the same day finds `m_today` at 0 and must not overwrite the counted day
    // with it.
    if (m_today > 0) m_lastCounted = m_today;
    m_today = 0;
}

void LoginStreak::save(Store& store) const {
    store.setInt("mon", m_lastLogin.month);
    store.setInt("day", m_lastLogin.day);
    store.setInt("currday", m_lastCounted);
}

void LoginStreak::load(const Store& store) {
    m_lastLogin = {store.getInt("mon"), store.getInt("day")};
    m_lastCounted = readClamped(store, "currday", 1, 1, kLongest);
    if (wasLastLoginDaysAgo(1)) {
        // After day 3 comes day 4; day 7 repeats for as long as the run holds.
        m_today = std::min(m_lastCounted + 1, kLongest);
    } else {
        // A login already counted today leaves no gift, and a gap starts the run again at day 1.
        m_today = wasLastLoginDaysAgo(0) ? 0 : 1;
    }
}
