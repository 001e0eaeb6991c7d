/*
 * Loads and saves the whole profile through one store. The simple fields are driven by a table of
 * `SavedKey` rows, each naming a key and the member it fills, while the other parts read and write
 * themselves. Loading follows a fixed order, because whether the player is a beginner decides how
 * later values are read. Saving sets everything first and flushes once at the end.
 */
#include "data/GateMgr.h"

#include <vector>

#include "core/UserDataMgr.h"
#include "data/GameResultRecord.h"
#include "data/HelpSpriteInfo.h"

using namespace engine;

namespace {

// The fallback for a missing gold key, so a saved amount of 0 still counts as saved.
constexpr int kNeverSaved = -1;

bool isNeverSaved(const Store& store) {
    return store.getInt(Wallet::kGoldKey, kNeverSaved) == kNeverSaved;
}

}  // namespace

std::span<const SavedKey> GateMgr::savedKeys() {
    // Built once, on the first call; later calls return a span over the same vector.
    static const std::vector<SavedKey> kKeys = [] {
        std::vector<SavedKey> keys;
        for (const auto faceKeys : {Wallet::savedKeys(), Standing::savedKeys(),
                                    PlayerSettings::savedKeys(), Progress::savedKeys()}) {
            keys.insert(keys.end(), faceKeys.begin(), faceKeys.end());
        }
        return keys;
    }();
    return kKeys;
}

GateMgr* GateMgr::getInstance() {
    return &instance<GateMgr>();
}

GateMgr::GateMgr() {
    // Inside the class these names mean the member functions. The free functions of the same name
    // would call `getInstance` while this constructor is still running.
    progress().loadGateInfo();
    loadUserInfo();
}

void GateMgr::loadUserInfo() {
    const Store& store = *UserDataMgr::getInstance();
    HelpSpriteInfo::getInstance()->loadHelpSprite(store);
    m_roleData.loadRoleData(store);
    GameResultRecord::getInstance()->loadRecord(store);
    // Must come before `loadSavedKeys`, which asks `isBeginner` to choose between starting and
    // stored values.
    logins().load(store, isNeverSaved(store));
    loadSavedKeys(store);
    // Follows the saved keys, as loading them afterwards could overwrite what is given here.
    if (logins().isBeginner()) wallet().giveNewPlayerThew();
    standing().load(store);
    progress().load(store);
}

void GateMgr::loadSavedKeys(const Store& store) {
    const bool beginner = logins().isBeginner();
    for (const SavedKey& saved : savedKeys()) {
        // The variant's member pointer supplies both types: `Face` picks the object in the tuple
        // and `Value` picks how the key is read.
        const auto read = [&]<class Face, class Value>(Value Face::*field) {
            Value& value = face<Face>().*field;
            if constexpr (std::is_same_v<Value, int>) {
                if (beginner && saved.forBeginners) {
                    value = *saved.forBeginners;
                } else if (saved.token && store.getInt(saved.key, saved.fallback) == *saved.token) {
                    value = *saved.token;
                } else {
                    value =
                        readClamped(store, saved.key, saved.fallback, saved.lowest, saved.highest);
                }
            } else if constexpr (std::is_same_v<Value, bool>) {
                value = store.getBool(saved.key, saved.fallback != 0);
            } else {
                value = store.getString(saved.key);
            }
        };
        std::visit(read, saved.field);
    }
}

void GateMgr::saveUserInfo() {
    saveProfile(true);
}

void GateMgr::saveOnLeaving() {
    // Worked out before anything is written, because saving the gold key would change the answer.
    const bool stillNew = isNeverSaved(*UserDataMgr::getInstance()) &&
                          wallet().getCurrGold() == Wallet::kStartingGold;
    saveProfile(!stillNew);
}

void GateMgr::saveSavedKeys(Store& store, bool withBeginnersValues) const {
    for (const SavedKey& saved : savedKeys()) {
        // The key is left untouched rather than written with a default, so a missing key stays
        // missing.
        if (saved.forBeginners && !withBeginnersValues) continue;
        const auto write = [&]<class Face, class Value>(Value Face::*field) {
            const Value& value = face<Face>().*field;
            if constexpr (std::is_same_v<Value, int>) {
                store.setInt(saved.key, value);
            } else if constexpr (std::is_same_v<Value, bool>) {
                store.setBool(saved.key, value);
            } else {
                store.setString(saved.key, value);
            }
        };
        std::visit(write, saved.field);
    }
}

void GateMgr::saveProfile(bool withBeginnersValues) {
    Store& store = *UserDataMgr::getInstance();
    HelpSpriteInfo::getInstance()->saveHelpSprite(store);
    m_roleData.saveRoleData(store);
    GameResultRecord::getInstance()->saveRecord(store);
    logins().save(store);
    standing().save(store);
    saveSavedKeys(store, withBeginnersValues);
    progress().save(store);
    // Comes last so that one flush covers everything set above.
    store.flush();
}
