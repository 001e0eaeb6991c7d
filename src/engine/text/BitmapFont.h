// The glyphs of a ".fnt" file and its one page, measured in design units. An unreadable file, or
// one whose numbers lie beyond reason, gives a font without glyphs and is named in the log.
#pragma once

#include <map>
#include <string>
#include <unordered_map>

#include "engine/drawing/SpriteFrame.h"

namespace engine {

class BitmapFont {
public:
    struct Glyph {
        /// Placed from a pen that moves along the top of the line.
        SpriteFrame picture;
        float advance = 0;
    };

    explicit BitmapFont(const std::string& path);

    /// Null when the font lacks it.
    const Glyph* glyph(char32_t character) const;
    float kerning(char32_t first, char32_t second) const;
    float lineHeight() const { return m_lineHeight; }

private:
    /// False when a number lies beyond what any font could need.
    bool readMetrics(std::string_view line, const TexturePtr& page);

    std::unordered_map<char32_t, Glyph> m_glyphs;
    std::map<std::pair<char32_t, char32_t>, float> m_kernings;
    float m_lineHeight = 0;
};

}  // namespace engine
