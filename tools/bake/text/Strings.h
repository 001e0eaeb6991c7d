#pragma once

#include <map>
#include <string>

#include "support/Files.h"

namespace bake {

// The texts that the game looks up by id, gathered from the tables in assets/text.
class Strings {
public:
    explicit Strings(const fs::path& folder);

    // English first, as it is the game's fallback.
    std::string toXml() const;

    // The texts of a range of ids in both languages, run together.
    std::string textOf(int firstId, int lastId) const;

private:
    struct Entry {
        std::string english, chinese, place;
    };

    std::map<int, Entry> m_entries;
};

}  // namespace bake
