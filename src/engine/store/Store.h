// What the game remembers between runs: values by key in "profile.db" of the data folder. Changes
// are read back at once and reach the disk, all or none, with `flush`. A missing or malformed
// value reads as the fallback.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/base/Instance.h"

namespace engine {

class Store {
public:
    /// Reads the profile. A damaged one, or a database that is not ours, is moved aside and kept,
    /// and the store starts empty.
    Store();

    /// The value as it is kept, whatever its type.
    std::optional<std::string> find(const std::string& key) const;
    bool getBool(const std::string& key, bool fallback = false) const;
    int getInt(const std::string& key, int fallback = 0) const;
    float getFloat(const std::string& key, float fallback = 0) const;
    std::string getString(const std::string& key, const std::string& fallback = {}) const;

    void setBool(const std::string& key, bool value);
    void setInt(const std::string& key, int value);
    void setFloat(const std::string& key, float value);
    void setString(const std::string& key, const std::string& value);

    /// False, after one line in the log, when the write failed; the last good profile stays.
    bool flush();
    /// False while what the player does may never reach the disk: the data folder was found closed
    /// to writing at launch, or the last flush failed. A full disk shows only at a flush.
    bool keepsProgress() const { return m_keepsProgress; }

private:
    void load();
    /// `why` completes "the profile ...".
    void moveAside(const char* why);

    std::string m_path;
    std::map<std::string, std::string> m_values;
    std::set<std::string> m_changedKeys;
    /// Why the profile that is there must not be written; empty when it may be. One that could not
    /// be read must not be overwritten with defaults, and one that is no plain file takes no save.
    std::string m_untouchable;
    bool m_keepsProgress = true;
};

inline Store& store() {
    return instance<Store>();
}

}  // namespace engine
