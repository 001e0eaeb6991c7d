// The player's profile: the arsenal and the faces that keep the rest, each reached on its own
// (`wallet()`, `progress()`, `playerSettings()`, `logins()`, `standing()`). It is read from the
// store on first use, and changes reach the disk only with `saveUserInfo`.
#pragma once

#include <span>
#include <tuple>

#include "data/Logins.h"
#include "data/PlayerSettings.h"
#include "data/Progress.h"
#include "data/RoleData.h"
#include "data/SavedKey.h"
#include "data/Standing.h"
#include "data/Wallet.h"

class GateMgr {
public:
    /// The faces' rows, in the order of loading. The numbered keys, the ranking's time and lists,
    /// the login streak and the install time are written beside it by the faces they belong to.
    static std::span<const SavedKey> savedKeys();

    static GateMgr* getInstance();
    GateMgr();

    /// Writes the whole profile, with the arsenal, the gods and the records, and flushes.
    void saveUserInfo();
    /// The same as the app closes or hides, but who has not begun yet is still a beginner next
    /// time.
    void saveOnLeaving();

    RoleData* getRoleData() { return &m_roleData; }
    Wallet& wallet() { return face<Wallet>(); }
    Progress& progress() { return face<Progress>(); }
    PlayerSettings& playerSettings() { return face<PlayerSettings>(); }
    Logins& logins() { return face<Logins>(); }
    Standing& standing() { return face<Standing>(); }

private:
    template <class Face>
    Face& face() {
        return std::get<Face>(m_faces);
    }
    template <class Face>
    const Face& face() const {
        return std::get<Face>(m_faces);
    }

    void loadUserInfo();
    void loadSavedKeys(const engine::Store& store);
    /// A player still new keeps no value for beginners in the store.
    void saveProfile(bool withBeginnersValues);
    void saveSavedKeys(engine::Store& store, bool withBeginnersValues) const;

    RoleData m_roleData;
    std::tuple<Wallet, Progress, PlayerSettings, Logins, Standing> m_faces;
};

inline GateMgr& profile() {
    return *GateMgr::getInstance();
}
inline RoleData& arsenal() {
    return *profile().getRoleData();
}
inline Wallet& wallet() {
    return profile().wallet();
}
inline Progress& progress() {
    return profile().progress();
}
inline PlayerSettings& playerSettings() {
    return profile().playerSettings();
}
inline Logins& logins() {
    return profile().logins();
}
inline Standing& standing() {
    return profile().standing();
}
