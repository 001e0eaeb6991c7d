// Measures, wraps and draws text in a TrueType file, or in a chain of them where each character is
// drawn by the first file that has it. Lengths are in ems, so that a layout is the same at every
// size of window. An unreadable file gives plausible measures and draws nothing.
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

    /// The default lettering with its hanzi emboldened to the weight of its heavy Latin face, for
    /// words that the player types, which may mix the two: beside bold Latin letters the hanzi
    /// would otherwise read pale and thin.
    static constexpr char kEvenWeight[] = "sans";

    /// The font at that resource path, or the default font for any other name: the lettering of
    /// the resources' "fonts/default-latin.otf" and "fonts/default-hanzi.ttf", where they are
    /// there, and "fonts/default.ttf" for every character that they lack; `kEvenWeight` gives
    /// the same lettering in one weight.
    static std::shared_ptr<TrueTypeFont> named(const std::string& name);

    /// The files in the order in which they are asked for a character; those `emboldened` are
    /// drawn bold.
    explicit TrueTypeFont(const std::vector<std::string>& paths,
                          const std::vector<std::string>& emboldened = {});
    ~TrueTypeFont();

    /// Whether some file of the font has a glyph for the character. Without a readable file, every
    /// character has its plausible stand-in.
    bool canDraw(char32_t character) const;

    float lineHeight() const;
    float widthOf(std::u32string_view text) const;
    /// Breaks at spaces and between Chinese characters; inside a word only when it must.
    std::vector<std::u32string> wrap(std::u32string_view text, float width) const;
    /// Draws in white, with an em this many pixels long.
    void draw(const Line& line, int pixelSize, Image& image);

private:
    struct Face;
    struct Run {
        const Face* face;
        std::u32string text;
    };

    /// The text cut where the file that draws it changes; a space stays with the run before it.
    std::vector<Run> runsOf(std::u32string_view text) const;
    float ascent() const;

    std::vector<std::unique_ptr<Face>> m_faces;
};

}  // namespace engine
