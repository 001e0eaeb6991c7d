// The player's profile: the gates and their stars, gold, diamonds ("coin"), stamina ("thew"), the
// arsenal, settings, the login streak and the ranking. It is read from the store on first use, and
// changes reach the disk only with `saveUserInfo`.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "core/ListenerList.h"
#include "core/UserDataMgr.h"
#include "core/Utilities.h"
#include "data/GateInfo.h"
#include "data/LoginStreak.h"
#include "data/RoleData.h"

class GateMgr {
public:
    using Listener = engine::CallBackDef<int>;

    static constexpr int kGateCount = 70;
    static constexpr int kMaxStars = 3;
    static constexpr int kStartingGold = 500;
    /// What a new player starts with, and what each day tops up to.
    static constexpr int kDailyThew = 60;
    static constexpr int kUnlimitedThew = -100;
    static constexpr int kRankingSize = 10;

    /// A value of the profile saved under a key of its own.
    struct SavedKey {
        const char* key;
        std::variant<int GateMgr::*, bool GateMgr::*, std::string GateMgr::*> field;
        /// For a missing or malformed value; a truth value reads it as 0 or 1.
        int fallback = 0;
        /// A stored number is held to these bounds.
        int lowest = 0;
        int highest = kLargestStoredCount;
        /// A number beyond the bounds that stands for something of its own.
        std::optional<int> token;
        /// What a player who has never saved has, whatever is stored; such a player does not
        /// save it either.
        std::optional<int> forBeginners;
    };
    /// In the order of loading. The numbered keys, the ranking's time and lists and the install
    /// time are written beside it.
    static std::span<const SavedKey> savedKeys();

    static GateMgr* getInstance();
    GateMgr();

    /// Writes the whole profile, with the arsenal, the gods and the records, and flushes.
    void saveUserInfo();
    /// The same as the app closes or hides, but who has not begun yet is still a beginner next
    /// time.
    void saveOnLeaving();
    RoleData* getRoleData() { return &m_roleData; }

    // Gates. Pointers to them hold until `reloadGateInfo`.

    std::vector<GateInfo>& getGates() { return m_gates; }
    /// From 1; null when there is no such gate.
    GateInfo* getGateInfo(int gate);
    GateInfo* getCurrGateInfo() { return getGateInfo(m_highestGate); }
    void reloadGateInfo();
    int getEndlessNum();
    /// From 0; null outside the list, which `getEndlessNum` reads.
    GateInfo* getEndlessInfo(int index);

    /// The highest gate reached.
    int getCurrGateNum() const { return m_highestGate; }
    void setCurrGateNum(int gate);
    int getGateStar(int gate) const;
    /// Stars only ever rise.
    void setGateStar(int gate, int stars);
    int getSeqWonNum() const { return m_winsInARow; }
    void addSeqWonNum() { ++m_winsInARow; }
    void clearSeqWonNum() { m_winsInARow = 0; }

    // Money and stamina. A negative amount spends.

    int getCurrGold() const { return m_gold; }
    bool hasGold(int amount) const { return m_gold >= amount; }
    void buyGold(int amount, bool notify = true);
    int getCurrCoin() const { return m_diamonds; }
    bool hasCoin(int amount) const { return m_diamonds >= amount; }
    /// Tells nobody: whoever shows the balances follows it with `buyGold(0)`.
    void buyCoin(int amount) { m_diamonds += amount; }
    int getCurrThew() const { return m_thew; }
    void addCurrThew(int amount, bool notify = true);
    void setMaxThew();
    bool isMaxThew() const { return m_thew == kUnlimitedThew; }

    /// Hears the new balance.
    void setGoldListener(Listener listener) { m_goldListeners.add(listener); }
    /// Hears the change that was asked for, not the new value.
    void setThewChangeListener(Listener listener) { m_thewListeners.add(listener); }
    /// Hears the gate's number.
    void setStarChangeListener(Listener listener) { m_starListeners.add(listener); }
    // A listener whose target is gone needs no removing.
    void removeGoldListener(const engine::Object* target) { m_goldListeners.remove(target); }
    void removeThewChangeListener(const engine::Object* target) { m_thewListeners.remove(target); }
    void removeStarChangeListener(const engine::Object* target) { m_starListeners.remove(target); }

    /// The rewarded videos watched for one of the seven weapons that videos unlock.
    int getVideoTime(WeaponId id) const;
    void addVideoTime(WeaponId id);

    // Settings and logins

    bool isSoundOn() const { return m_soundOn; }
    void setSoundOn(bool on);
    /// Hands the stored switch to the sound manager.
    void initSound() const;
    bool getWeather() const { return m_weather; }
    void setWeather(bool on) { m_weather = on; }
    bool isBeginner() const { return m_beginner; }
    void setIsBeginner(bool beginner) { m_beginner = beginner; }

    /// The day of the login streak, 1 to 7; 0 once today's gift has been taken.
    int getCurrDay() const { return m_streak.today(); }
    LoginStreak::MonthDay getLastLoginMonthDay() const { return m_streak.lastLogin(); }
    bool isTodayCurrDay() const { return m_streak.wasLastLoginDaysAgo(0); }
    bool isTodayNextDay() const { return m_streak.wasLastLoginDaysAgo(1); }
    void setTodayAsLastLogin() { m_streak.countToday(); }
    /// Whole hours since the first save.
    int getHoursFromInstall() const;

    // The ranking

    const std::string& getUserNick() const { return m_nick; }
    void setUserNick(const std::string& nick) { m_nick = nick; }
    int getUserPoint() const { return m_points; }
    /// Adds to the points.
    void setUserPoint(int points) { m_points += points; }
    int getUserRank() const { return m_rank; }
    void setUserRank(int rank) { m_rank = rank; }
    SystemTime getUpdateSec() const { return m_rankingTime; }
    void setUpdateSec(SystemTime time) { m_rankingTime = time; }
    const std::vector<int>& getTop10Point() const { return m_topPoints; }
    void setTop10Point(const std::vector<int>& points) { m_topPoints = points; }
    /// Indexes into the ranking's table of names.
    const std::vector<int>& getTop10UserName() const { return m_topNames; }
    void setTop10UserName(const std::vector<int>& names) { m_topNames = names; }

private:
    void loadGateInfo();
    void loadUserInfo();
    void loadSavedKeys(const engine::Store& store);
    void loadRanking(const engine::Store& store);
    /// A player still new keeps no value for beginners in the store.
    void saveProfile(bool withBeginnersValues);
    void saveSavedKeys(engine::Store& store, bool withBeginnersValues) const;
    void saveRanking(engine::Store& store) const;

    std::vector<GateInfo> m_gates;
    std::vector<GateInfo> m_endlessGates;
    int m_highestGate = 1;
    std::map<int, int> m_stars;
    int m_winsInARow = 0;

    RoleData m_roleData;
    int m_gold = 0;
    int m_diamonds = 0;
    int m_thew = 0;
    std::map<WeaponId, int> m_videoCounts;
    ListenerList<int> m_goldListeners;
    ListenerList<int> m_thewListeners;
    ListenerList<int> m_starListeners;

    bool m_soundOn = true;
    bool m_weather = true;
    bool m_beginner = false;
    LoginStreak m_streak;
    /// 0 until the first save.
    std::int64_t m_installSeconds = 0;

    std::string m_nick;
    int m_points = 0;
    int m_rank = 0;
    SystemTime m_rankingTime;
    std::vector<int> m_topPoints;
    std::vector<int> m_topNames;
};

inline GateMgr& profile() {
    return *GateMgr::getInstance();
}
inline RoleData& arsenal() {
    return *profile().getRoleData();
}
