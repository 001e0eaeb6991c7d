#pragma once

#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "art/Picture.h"
#include "support/Files.h"

namespace bake {

// Reads the drawings and word tables below assets/art, and the word rows that a drawing's file
// holds as `<words>`, and lists everything that they make: pictures, animations and theme keys.
// Nothing is drawn yet, but every name is known to be unique.
class Catalogue {
public:
    struct Animation {
        std::string name, sheet, folder, place;
        int frames;
        double frameTime;
    };
    struct ThemeKey {
        std::string english, chinese, place;
    };
    struct Source {
        Element root;
        Definitions definitions;
    };

    explicit Catalogue(const fs::path& artFolder);
    Catalogue(const Catalogue&) = delete;

    // Reads an SVG file that may use the kit, without listing anything of it.
    const Source& read(const fs::path& file);

    // Lists the pictures of a file from anywhere, for a look at them.
    void addScratch(const fs::path& file);

    std::vector<Picture>& pictures() { return m_pictures; }
    const std::vector<Animation>& animations() const { return m_animations; }
    const std::map<std::string, ThemeKey>& themeKeys() const { return m_themeKeys; }

    // The folder in the resources of each sheet.
    const std::map<std::string, std::string>& sheets() const { return m_sheets; }

private:
    void addToKit(const Element& root, const fs::path& file);
    void addPictures(const Source& source, const fs::path& file, const std::string& sheet);
    void addPicture(const Picture& picture);
    void addAnimation(Picture picture);
    void addWordElement(const Element& words, const fs::path& file);
    void addWordRow(const Row& row, const fs::path& table);
    void addThemeKey(const std::string& key, ThemeKey value);
    void add(Picture picture, Picture::Kind kind, const std::string& name);

    std::map<std::string, std::string> m_sheets;
    // The pictures of word rows that only the menus show, by their row's picture column, with the
    // place that names them; each leaves when its row is read.
    std::map<std::string, std::string> m_menuWords;
    std::deque<Source> m_sources;
    Definitions m_kit;
    std::map<std::string, fs::path> m_kitFiles;  // by id
    std::map<std::string, Picture> m_drawings;
    std::vector<std::pair<Row, fs::path>> m_wordElements;
    std::vector<Picture> m_pictures;
    std::multimap<std::string, size_t> m_pictureByName;
    std::vector<Animation> m_animations;
    std::map<std::string, ThemeKey> m_themeKeys;
};

}  // namespace bake
