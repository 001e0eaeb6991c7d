#pragma once

#include <map>
#include <mutex>
#include <string>

#include "support/Files.h"

namespace bake {

// The folder being baked. Any thread may add files. A file whose content has not changed is left
// alone, and two sources cannot claim the same path.
class Resources {
public:
    explicit Resources(fs::path folder);

    // `source` is who to blame if the path is taken.
    void add(const std::string& path, const std::string& bytes, const std::string& source);

    // The same, and notes the texture.
    void addPng(const std::string& path, const std::string& bytes, const std::string& source);

    // A picture's size is for the report, its pixels a design unit are for the game.
    void noteTexture(const std::string& path, int width, int height);
    void noteDensity(const std::string& path, double density);

    // Writes the list of densities and removes what the last bake made and this one did not.
    void finish();

    // Megabytes of texture, file by file if `detailed`, and on disk.
    std::string report(bool detailed) const;

private:
    fs::path m_folder;
    std::mutex m_mutex;
    std::map<std::string, std::string> m_sources;
    std::map<std::string, double> m_densities;
    std::map<std::string, std::pair<int, int>> m_textures;
    size_t m_bytes = 0;
};

}  // namespace bake
