// Text in a bitmap font. It breaks lines where the text does, and, given a width, where a line
// would be wider; aligned left at first. Its tint and opacity reach its glyphs.
#pragma once

#include "engine/text/BitmapFont.h"
#include "engine/text/Label.h"

namespace engine {

class BitmapLabel : public Label {
public:
    BitmapLabel(const std::string& text, const std::string& fontPath);

    /// Lines wider than this break at spaces and between Chinese characters; 0 for no limit.
    void setWrapWidth(float width);
    /// A solid rim round every glyph, beyond the font's own outline, for lettering drawn too small
    /// for that outline to show. The width is in the label's own units; 0 for none.
    void setRim(Color color, float width);

protected:
    void draw(Canvas& canvas, const Affine& toWorld) override;
    void layOut() override;

private:
    struct PlacedGlyph {
        const BitmapFont::Glyph* glyph;
        Point pen;
    };

    void drawGlyphs(Canvas& canvas, const Affine& toWorld, Point offset, Color color);
    /// Returns the line's width.
    float appendLine(const std::u32string& line, float top);
    float widthOf(std::u32string_view line) const;
    /// The text's lines, each broken further where it is wider than the wrap width.
    std::vector<std::u32string> wrappedLines() const;
    std::vector<std::u32string> wrappedLines(const std::vector<std::u32string>& paragraphs) const;

    std::shared_ptr<const BitmapFont> m_font;
    std::vector<PlacedGlyph> m_glyphs;
    float m_wrapWidth = 0;
    Color m_rimColor;
    float m_rimWidth = 0;
};

}  // namespace engine
