#include "data/GateMgr.h"

#include <algorithm>
#include <ranges>

#include "core/Lookup.h"
#include "core/SoundMgr.h"
#include "core/UserDataMgr.h"
#include "data/GameResultRecord.h"
#include "data/GateLoader.h"
#include "data/HelpSpriteInfo.h"
#include "data/WeaponTable.h"
#include "engine/base/Log.h"

using namespace engine;

namespace {

constexpr int kGateFiles = 7;
constexpr int kNeverSaved = -1;
constexpr int kSecondsPerHour = 3600;
constexpr float kLatestInstall = 1e11f;

std::string videoKey(const VideoUnlock& video) {
    return concat("video", video.counterKey);
}

/// The weapons that videos unlock.
auto videoRows() {
    return weapon::rows() |
           std::views::filter([](const WeaponRow& row) { return row.video.has_value(); });
}

std::string starKey(int gate) {
    return concat("gate", gate);
}

bool checkVideoWeapon(WeaponId id) {
    if (const WeaponRow* row = weapon::findRow(id); row && row->video) return true;
    logLine("addVideoTime:invalid weapon id=", id);
    return false;
}

int validStars(int stars) {
    return stars >= 1 && stars <= GateMgr::kMaxStars ? stars : 0;
}

constexpr char kGoldKey[] = "gold";

template <class... Visitors>
struct overloaded : Visitors... {
    using Visitors::operator()...;
};

/// Stored gold is what tells a returning player from a new one.
bool isNeverSaved(const Store& store) {
    return store.getInt(kGoldKey, kNeverSaved) == kNeverSaved;
}

std::int64_t readInstallTime(const Store& store) {
    const float seconds = store.getFloat("installsec", kNeverSaved);
    const bool plausible = seconds > 0 && seconds < kLatestInstall;
    return plausible ? static_cast<std::int64_t>(seconds) : 0;
}

}  // namespace

std::span<const GateMgr::SavedKey> GateMgr::savedKeys() {
    static const SavedKey kKeys[] = {
        {.key = kGoldKey, .field = &GateMgr::m_gold, .forBeginners = kStartingGold},
        {.key = "dia", .field = &GateMgr::m_diamonds},
        {.key = "thew", .field = &GateMgr::m_thew, .token = kUnlimitedThew},
        {.key = "nick", .field = &GateMgr::m_nick},
        {.key = "up", .field = &GateMgr::m_points},
        {.key = "sr", .field = &GateMgr::m_rank},
        {.key = SoundMgr::kSoundKey, .field = &GateMgr::m_soundOn, .fallback = true},
        {.key = "wea", .field = &GateMgr::m_weather, .fallback = true},
        {.key = "num",
         .field = &GateMgr::m_highestGate,
         .fallback = 1,
         .lowest = 1,
         .highest = kGateCount},
    };
    return kKeys;
}

GateMgr* GateMgr::getInstance() {
    return &instance<GateMgr>();
}

GateMgr::GateMgr() {
    loadGateInfo();
    loadUserInfo();
}

void GateMgr::loadGateInfo() {
    for (int file = 1; file <= kGateFiles; ++file) {
        GateLoader::loadGates(concat("vorgle/gate/gate", file, ".xml"), m_gates);
    }
    int id = 0;
    for (GateInfo& gate : m_gates) gate.id = ++id;
}

void GateMgr::reloadGateInfo() {
    m_gates.clear();
    loadGateInfo();
}

GateInfo* GateMgr::getGateInfo(int gate) {
    return elementAt(m_gates, gate - 1);
}

int GateMgr::getEndlessNum() {
    if (m_endlessGates.empty()) GateLoader::loadGates("vorgle/gate/endless.xml", m_endlessGates);
    return std::ssize(m_endlessGates);
}

GateInfo* GateMgr::getEndlessInfo(int index) {
    return elementAt(m_endlessGates, index);
}

void GateMgr::setCurrGateNum(int gate) {
    if (gate >= 1 && gate <= kGateCount) m_highestGate = gate;
}

int GateMgr::getGateStar(int gate) const {
    const int* stars = findValue(m_stars, gate);
    return stars ? *stars : 0;
}

void GateMgr::setGateStar(int gate, int stars) {
    if (validStars(stars) <= getGateStar(gate)) return;
    m_stars[gate] = stars;
    m_starListeners.notify(gate);
}

void GateMgr::buyGold(int amount, bool notify) {
    m_gold += amount;
    if (notify) m_goldListeners.notify(m_gold);
}

void GateMgr::addCurrThew(int amount, bool notify) {
    m_thew = std::max(m_thew + amount, 0);
    if (notify) m_thewListeners.notify(amount);
}

void GateMgr::setMaxThew() {
    m_thew = kUnlimitedThew;
    m_thewListeners.notify(m_thew);
}

int GateMgr::getVideoTime(WeaponId id) const {
    return checkVideoWeapon(id) ? m_videoCounts.at(id) : 0;
}

void GateMgr::addVideoTime(WeaponId id) {
    if (checkVideoWeapon(id)) ++m_videoCounts[id];
}

void GateMgr::setSoundOn(bool on) {
    m_soundOn = on;
    initSound();
    if (on) {
        SoundMgr::getInstance()->resumeAllSound();
    } else {
        SoundMgr::getInstance()->pauseAllSound();
    }
}

void GateMgr::initSound() const {
    SoundMgr::getInstance()->setBgSoundOn(m_soundOn);
    SoundMgr::getInstance()->setGameSoundOn(m_soundOn);
}

int GateMgr::getHoursFromInstall() const {
    if (m_installSeconds == 0) return 0;
    return (getCurrSystemTime().seconds - m_installSeconds) / kSecondsPerHour;
}

void GateMgr::loadUserInfo() {
    const Store& store = *UserDataMgr::getInstance();
    HelpSpriteInfo::getInstance()->loadHelpSprite(store);
    m_roleData.loadRoleData(store);
    GameResultRecord::getInstance()->loadRecord(store);
    m_streak.load(store);
    m_beginner = isNeverSaved(store);
    loadSavedKeys(store);
    if (m_beginner && m_thew == 0) m_thew = kDailyThew;
    loadRanking(store);

    m_installSeconds = readInstallTime(store);
    for (int gate = 1; gate <= m_highestGate; ++gate) {
        m_stars[gate] = validStars(store.getInt(starKey(gate)));
    }
    for (const WeaponRow& row : videoRows()) {
        m_videoCounts[row.id] = readClamped(store, videoKey(*row.video));
    }
}

void GateMgr::loadSavedKeys(const Store& store) {
    for (const SavedKey& saved : savedKeys()) {
        const auto readNumber = [&](int GateMgr::*field) {
            if (m_beginner && saved.forBeginners) {
                this->*field = *saved.forBeginners;
            } else if (saved.token && store.getInt(saved.key, saved.fallback) == *saved.token) {
                this->*field = *saved.token;
            } else {
                this->*field =
                    readClamped(store, saved.key, saved.fallback, saved.lowest, saved.highest);
            }
        };
        std::visit(overloaded{readNumber,
                              [&](bool GateMgr::*field) {
                                  this->*field = store.getBool(saved.key, saved.fallback != 0);
                              },
                              [&](std::string GateMgr::*field) {
                                  this->*field = store.getString(saved.key);
                              }},
                   saved.field);
    }
}

void GateMgr::loadRanking(const Store& store) {
    m_rankingTime = {store.getInt("usec"), store.getInt("uusec")};
    m_topPoints = parseIntFromString(store.getString("vapo"));
    m_topNames = parseIntFromString(store.getString("vapi"));
    const auto length =
        std::min<std::size_t>({m_topPoints.size(), m_topNames.size(), kRankingSize});
    m_topPoints.resize(length);
    m_topNames.resize(length);
}

void GateMgr::saveUserInfo() {
    saveProfile(true);
}

void GateMgr::saveOnLeaving() {
    const bool stillNew = isNeverSaved(*UserDataMgr::getInstance()) && m_gold == kStartingGold;
    saveProfile(!stillNew);
}

void GateMgr::saveSavedKeys(Store& store, bool withBeginnersValues) const {
    for (const SavedKey& saved : savedKeys()) {
        if (saved.forBeginners && !withBeginnersValues) continue;
        std::visit(overloaded{[&](int GateMgr::*field) { store.setInt(saved.key, this->*field); },
                              [&](bool GateMgr::*field) { store.setBool(saved.key, this->*field); },
                              [&](std::string GateMgr::*field) {
                                  store.setString(saved.key, this->*field);
                              }},
                   saved.field);
    }
}

void GateMgr::saveProfile(bool withBeginnersValues) {
    Store& store = *UserDataMgr::getInstance();
    HelpSpriteInfo::getInstance()->saveHelpSprite(store);
    m_roleData.saveRoleData(store);
    GameResultRecord::getInstance()->saveRecord(store);
    m_streak.save(store);
    saveRanking(store);
    saveSavedKeys(store, withBeginnersValues);
    for (int gate = 1; gate <= m_highestGate; ++gate) {
        if (const int stars = getGateStar(gate)) store.setInt(starKey(gate), stars);
    }
    if (m_installSeconds == 0) {
        m_installSeconds = getCurrSystemTime().seconds;
        store.setFloat("installsec", m_installSeconds);
    }
    for (const WeaponRow& row : videoRows()) {
        store.setInt(videoKey(*row.video), m_videoCounts[row.id]);
    }
    store.flush();
}

void GateMgr::saveRanking(Store& store) const {
    store.setInt("usec", m_rankingTime.seconds);
    store.setInt("uusec", m_rankingTime.microseconds);
    store.setString("vapo", toCommaList(m_topPoints));
    store.setString("vapi", toCommaList(m_topNames));
}
