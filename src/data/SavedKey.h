// A value of the profile kept under a key of its own, and the field of the face that holds it. Each
// face lists its own rows; the profile joins them into one table, which loading, saving and the
// tests walk, so a new value needs only its field and its row.
#pragma once

#include <optional>
#include <string>
#include <variant>

#include "core/UserDataMgr.h"

class Wallet;
class Standing;
class PlayerSettings;
class Progress;

struct SavedKey {
    /// A face or a type of value new to the table is one more alternative here.
    using Field = std::variant<int Wallet::*, int Standing::*, std::string Standing::*,
                               bool PlayerSettings::*, int Progress::*>;

    const char* key;
    Field field;
    /// For a missing or malformed value; a truth value reads it as 0 or 1.
    int fallback = 0;
    /// A stored number is held to these bounds.
    int lowest = 0;
    int highest = kLargestStoredCount;
    /// A number beyond the bounds that stands for something of its own.
    std::optional<int> token;
    /// What a player who has never saved has, whatever is stored; such a player does not save it
    /// either.
    std::optional<int> forBeginners;
};
