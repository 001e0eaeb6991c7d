// Measures, wraps and draws text in one TrueType file. Lengths are in ems, so that a layout is the
// same at every size of window. An unreadable file gives plausible measures and draws nothing.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/drawing/Image.h"

namespace engine {

class TrueTypeFont {
public:
    struct Line {
        std::u32string text;
        /// From the top left of the block of text, y down.
        Point corner;
    };

    /// The font at that resource path, or the default font for any other name.
    static std::shared_ptr<TrueTypeFont> named(const std::string& name);

    explicit TrueTypeFont(const std::string& path);
    ~TrueTypeFont();

    float lineHeight() const;
    float widthOf(std::u32string_view text) const;
    /// The file has a glyph for the character. An unreadable file is taken to have them all.
    bool canDraw(char32_t character) const;
    /// Breaks at spaces and between Chinese characters; inside a word only when it must.
    std::vector<std::u32string> wrap(std::u32string_view text, float width) const;
    /// Draws in white, with an em this many pixels long.
    void draw(const Line& line, int pixelSize, Image& image);

private:
    struct Faces;

    std::unique_ptr<Faces> m_faces;
};

}  // namespace engine
