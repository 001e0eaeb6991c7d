#include "engine/text/BitmapLabel.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>

#include "engine/files/FileCache.h"
#include "engine/render/Canvas.h"
#include "engine/text/Wrapping.h"

namespace engine {
namespace {

/// How finely a wrapped paragraph looks for the narrowest width that keeps its number of rows.
constexpr float kEvenOutStep = 2;
/// The rim is the glyphs drawn in its colour this many times round a circle, under the fill.
constexpr int kRimCopies = 8;

}  // namespace

BitmapLabel::BitmapLabel(const std::string& text, const std::string& fontPath)
    : Label(text, TextAlign::Left), m_font(loadOnce<BitmapFont>(fontPath)) {
    BitmapLabel::layOut();
}

void BitmapLabel::setWrapWidth(float width) {
    m_wrapWidth = width;
    layOut();
}

void BitmapLabel::setRim(Color color, float width) {
    m_rimColor = color;
    m_rimWidth = width;
}

float BitmapLabel::widthOf(std::u32string_view line) const {
    float width = 0;
    char32_t previous = 0;
    for (const char32_t character : line) {
        const BitmapFont::Glyph* glyph = m_font->glyph(character);
        if (!glyph) continue;
        width += m_font->kerning(std::exchange(previous, character), character) + glyph->advance;
    }
    return width;
}

std::vector<std::u32string> BitmapLabel::wrappedLines() const {
    const std::vector<std::u32string> written = paragraphs();
    std::vector<std::u32string> lines = wrappedLines(written);
    if (m_wrapWidth == 0 || lines.size() == written.size()) return lines;
    // Chinese prose whose lines must break anyway flows on across the breaks it was written with,
    // which suit a wider line: kept, they leave a short row above a full one.
    if (!std::ranges::all_of(written, isChineseProse)) return lines;
    std::u32string prose;
    for (const std::u32string& paragraph : written) prose += paragraph;
    std::vector<std::u32string> flowing = wrappedLines({prose});
    return flowing.size() <= lines.size() ? flowing : lines;
}

std::vector<std::u32string> BitmapLabel::wrappedLines(
    const std::vector<std::u32string>& paragraphs) const {
    std::vector<std::u32string> lines;
    const auto measure = [this](std::u32string_view piece) { return widthOf(piece); };
    for (const std::u32string& paragraph : paragraphs) {
        std::vector<std::u32string> rows{paragraph};
        if (m_wrapWidth > 0) rows = wrapText(paragraph, m_wrapWidth, measure);
        // The rows are evened out, so that no word is left alone on the last one.
        for (float width = widthOf(paragraph) / rows.size(); width < m_wrapWidth;
             width += kEvenOutStep) {
            std::vector<std::u32string> even = wrapText(paragraph, width, measure);
            if (even.size() > rows.size()) continue;
            rows = std::move(even);
            break;
        }
        std::move(rows.begin(), rows.end(), std::back_inserter(lines));
    }
    return lines;
}

float BitmapLabel::appendLine(const std::u32string& line, float top) {
    Point pen{0, top};
    char32_t previous = 0;
    for (const char32_t character : line) {
        const BitmapFont::Glyph* glyph = m_font->glyph(character);
        if (!glyph) continue;
        pen.x += m_font->kerning(std::exchange(previous, character), character);
        m_glyphs.push_back({glyph, pen});
        pen.x += glyph->advance;
    }
    return pen.x;
}

void BitmapLabel::layOut() {
    const std::vector<std::u32string> lines = wrappedLines();
    Size size{0, m_font->lineHeight() * lines.size()};
    m_glyphs.clear();
    // Lines are aligned about x = 0 until the widest is known.
    for (std::size_t row = 0; row < lines.size(); ++row) {
        const std::size_t first = m_glyphs.size();
        const float width = appendLine(lines[row], size.height - row * m_font->lineHeight());
        for (std::size_t i = first; i < m_glyphs.size(); ++i) m_glyphs[i].pen.x -= indent(width);
        size.width = std::max(size.width, width);
    }
    for (PlacedGlyph& placed : m_glyphs) placed.pen.x += indent(size.width);
    setContentSize(size);
}

void BitmapLabel::draw(Canvas& canvas, const Affine& toWorld) {
    if (m_rimWidth > 0) {
        for (int copy = 0; copy < kRimCopies; ++copy) {
            const float angle = 2 * std::numbers::pi_v<float> * copy / kRimCopies;
            const Point offset{m_rimWidth * std::cos(angle), m_rimWidth * std::sin(angle)};
            drawGlyphs(canvas, toWorld, offset, m_rimColor);
        }
    }
    drawGlyphs(canvas, toWorld, {}, color());
}

void BitmapLabel::drawGlyphs(Canvas& canvas, const Affine& toWorld, Point offset, Color color) {
    for (const auto& [glyph, pen] : m_glyphs) {
        canvas.drawFrame(glyph->picture,
                         toWorld * Affine{.tx = pen.x + offset.x, .ty = pen.y + offset.y},
                         {color, opacity()});
    }
}

}  // namespace engine
