// Text in a bitmap font. It breaks lines only where the text does, aligned left at first; its tint
// and opacity reach its glyphs.
#pragma once

#include "engine/text/BitmapFont.h"
#include "engine/text/Label.h"

namespace engine {

class BitmapLabel : public Label {
public:
    BitmapLabel(const std::string& text, const std::string& fontPath);

protected:
    void draw(Canvas& canvas, const Affine& toWorld) override;
    void layOut() override;

private:
    struct PlacedGlyph {
        const BitmapFont::Glyph* glyph;
        Point pen;
    };

    /// Returns the line's width.
    float appendLine(const std::u32string& line, float top);

    std::shared_ptr<const BitmapFont> m_font;
    std::vector<PlacedGlyph> m_glyphs;
};

}  // namespace engine
