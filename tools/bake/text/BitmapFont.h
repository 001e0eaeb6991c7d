#pragma once

#include <set>
#include <string>

#include "art/Catalogue.h"
#include "support/Cache.h"
#include "support/Resources.h"
#include "text/Strings.h"

namespace bake {

// A bitmap font, made from an SVG file that says how to paint one glyph: the file is drawn once
// for each character, with that character's outline as `#glyph` and the pen at the origin.
class BitmapFont {
public:
    BitmapFont(const fs::path& file, Catalogue& catalogue, const Strings& strings);

    // Writes fonts/<name>.fnt and its one page.
    void bake(const Cache& cache, Resources& resources) const;

private:
    struct Glyph {
        char32_t character;
        int advance;
        std::string document;
    };

    Glyph paint(char32_t character) const;
    Cache::Parts pack(const std::vector<Glyph>& glyphs) const;
    int toPixels(const char* attribute) const;

    fs::path m_file;
    std::string m_name;
    const Catalogue::Source& m_source;
    std::set<char32_t> m_characters;
    double m_density = 1;
    int m_size = 0, m_lineHeight = 0, m_baseline = 0;  // in pixels
};

}  // namespace bake
