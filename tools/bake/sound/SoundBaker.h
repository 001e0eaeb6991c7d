#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "sound/Effect.h"
#include "sound/Mastering.h"
#include "support/Cache.h"
#include "support/Resources.h"

namespace bake {

// Bakes the tunes and the tables of effects in assets/sound, checks each file against its group's
// loudness, and writes the lists that give the game each sound's file by its id.
class SoundBaker {
public:
    explicit SoundBaker(const fs::path& folder);

    void bake(const Cache& cache, Resources& resources) const;

private:
    struct Sound {
        std::string place, list, path;
        fs::path tune;  // either this,
        Effect effect;  // or this
    };

    void readEffects(const fs::path& table, const std::string& list);
    Sound& add(const std::string& id, Sound sound);
    std::string listXml(const std::string& list) const;

    std::optional<Mastering> m_mastering;
    std::vector<std::string> m_lists;
    std::map<int, Sound> m_sounds;
};

}  // namespace bake
