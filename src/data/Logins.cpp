/*
 * Combines the login streak with the beginner flag and the time of the first save, from which the
 * hours since install are counted.
 */
#include "data/Logins.h"

#include "core/Utilities.h"

namespace {

constexpr int kSecondsPerHour = 3600;
constexpr float kNeverInstalled = -1;
constexpr float kLatestInstall = 1e11f;
constexpr char kInstallKey[] = "installsec";

std::int64_t readInstallTime(const engine::Store& store) {
    const float seconds = store.getFloat(kInstallKey, kNeverInstalled);
    // A missing key reads as -1 and fails this test, as does NaN. The range is checked before the
    // cast because converting a float too large for the integer type is undefined.
    const bool plausible = seconds > 0 && seconds < kLatestInstall;
    return plausible ? static_cast<std::int64_t>(seconds) : 0;
}

}  // namespace

int Logins::getHoursFromInstall() const {
    if (m_installSeconds == 0) return 0;
    // Integer division drops the started hour: 7199 seconds count as 1.
    return (getCurrSystemTime().seconds - m_installSeconds) / kSecondsPerHour;
}

void Logins::load(const engine::Store& store, bool neverSaved) {
    m_streak.load(store);
    m_beginner = neverSaved;
    m_installSeconds = readInstallTime(store);
}

void Logins::save(engine::Store& store) {
    m_streak.save(store);
    if (m_installSeconds == 0) {
        m_installSeconds = getCurrSystemTime().seconds;
        store.setFloat(kInstallKey, m_installSeconds);
    }
}
