#pragma once

#include <pango/pango.h>

#include <string>
#include <vector>

#include "support/Owned.h"

namespace bake {

// The room that a drawing has for some words, in design units.
struct WordBox {
    double left = 0, top = 0, width = 0, height = 0;
    double align = 0.5;  // 0 left, 0.5 centred, 1 right
    double fontSize = 16;
    double strokeWidth = 0;
};

// Sets words in the game's typefaces and turns them into an SVG path. As one path, all their
// strokes lie under all their fills, and their size is known exactly.
class Lettering {
public:
    // Hanzi come apart from the rest, so that they can be drawn heavier: beside the rounded Latin
    // letters their thin strokes look faint.
    struct Outline {
        std::string path, hanzi;
        double fontSize = 0;
    };

    // `family` is a CSS list. `spacing` is extra room between letters, in font sizes.
    Lettering(const std::string& words, const std::string& family, double spacing = 0);

    // Wraps and shrinks the words, and their stroke with them, until they fit. Throws when they
    // would no longer be legible.
    Outline fit(const WordBox& box);

    // How much heavier hanzi are drawn, in font sizes, as the width of a stroke of their own paint.
    // Their ink outline goes round the fattened shape.
    static constexpr double kHanziWeight = 0.05;
    static bool hasHanzi(const std::string& words);

    // The words on one line that starts at the origin, and how far they move the pen.
    std::string pathOnBaseline(double fontSize);
    double advance(double fontSize);

private:
    // Lines and blocks are measured by their ink, in font sizes, from the first baseline.
    struct Line {
        PangoLayoutLine* glyphs;
        double left, width, baseline;
    };
    struct Block {
        std::vector<Line> lines;
        double width = 0, top = 0, bottom = 0;
    };

    Block wrap(double width);
    Block wrapEvenly(double width);
    Outline place(const Block& block, const WordBox& box) const;

    std::string m_words;
    Owned<PangoLayout, g_object_unref> m_layout;
};

}  // namespace bake
