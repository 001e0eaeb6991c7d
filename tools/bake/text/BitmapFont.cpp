#include "text/BitmapFont.h"

#include <cmath>
#include <sstream>

#include "art/Atlas.h"
#include "support/BakeError.h"
#include "support/Parallel.h"
#include "support/Text.h"
#include "svg/Lettering.h"

namespace bake {
namespace {

// A glyph is painted on a square this many font sizes across, with the pen one size from the left
// and two from the top.
constexpr int kCanvas = 3;

// Hanzi look faint beside the rounded Latin letters. Every layer of the font grows round the glyph
// alike, so that the outline goes round the heavier shape. `weight` is in font sizes; the glyph
// grows by whole pixels, at least one on every side, however little the weight asks for.
void fatten(Element& defs, double fontSize, double weight) {
    const double radius = weight / 2 * fontSize;
    defs.children.push_back(
        {.tag = "filter",
         .attributes = {{"id", "fatten"},
                        {"x", "-20%"},
                        {"y", "-20%"},
                        {"width", "140%"},
                        {"height", "140%"}},
         .children = {{.tag = "feMorphology",
                       .attributes = {{"operator", "dilate"}, {"radius", toText(radius)}}}}});
    defs.children.front().attributes["filter"] = "url(#fatten)";
}

// The ink round a hanzi's many thin strokes reads as a hairline beside the same ink round a round
// Latin letter: every stroke width in the drawing grows by `factor`.
void thickenInk(Element& element, double factor) {
    if (element.has("stroke-width")) {
        element.attributes["stroke-width"] = toText(element.number("stroke-width", 0) * factor);
    }
    for (Element& child : element.children) thickenInk(child, factor);
}

}  // namespace

BitmapFont::BitmapFont(const fs::path& file, Catalogue& catalogue, const Strings& strings)
    : m_file(file), m_name(file.stem()), m_source(catalogue.read(file)) {
    blame(file, [&] {
        const Element& root = m_source.root;
        m_density = root.number("data-density", kDefaultDensity);
        m_size = toPixels("font-size");
        m_lineHeight = toPixels("data-line-height");
        m_baseline = toPixels("data-baseline");

        std::string text = " " + root.get("data-glyphs");
        if (root.has("data-strings")) {
            const auto ids = split(root.get("data-strings"), "-");
            text += strings.textOf(toNumber(ids.front()), toNumber(ids.back()));
            for (char ascii = '!'; ascii <= '~'; ++ascii) text += ascii;
        }
        for (const char32_t character : codePoints(text))
            if (character >= U' ') m_characters.insert(character);
    });
}

int BitmapFont::toPixels(const char* attribute) const {
    const int pixels = std::lround(m_source.root.number(attribute, 0) * m_density);
    if (pixels < 1) throw BakeError(std::string("a font needs ") + attribute);
    return pixels;
}

void BitmapFont::bake(const Cache& cache, Resources& resources) const {
    std::vector<Glyph> glyphs;
    std::string inputs = "font " + m_name + " " + toText(m_lineHeight) + " " + toText(m_baseline);
    const auto parts = blame(m_file, [&] {
        for (const char32_t character : m_characters) {
            const Glyph& glyph = glyphs.emplace_back(paint(character));
            inputs += toUtf8(character) + toText(glyph.advance) + glyph.document;
        }
        return cache.fetch(inputs + toText(m_density), [&] { return pack(glyphs); });
    });
    const std::string path = "fonts/" + m_name;
    resources.addPng(path + ".png", parts[0], m_file);
    resources.noteDensity(path + ".png", m_density);
    resources.add(path + ".fnt", parts[1], m_file);
}

BitmapFont::Glyph BitmapFont::paint(char32_t character) const {
    Element drawing = m_source.root;
    const double size = m_size / m_density;
    const double squeeze = drawing.number("data-squeeze", 1);
    const double spacing = drawing.number("letter-spacing", 0);
    Lettering lettering(toUtf8(character), drawing.get("font-family"));

    Element outline{
        "path",
        {{"id", "glyph"},
         {"d", lettering.pathOnBaseline(size)},
         {"transform", "translate(" + toText(spacing / 2) + ")scale(" + toText(squeeze) + " 1)"}}};
    Element defs{.tag = "defs", .children = {outline}};
    // A font whose outline is already broad for its size sets data-hanzi-weight="0": fattening
    // would fill the counters of its denser hanzi.
    const double weight = drawing.number("data-hanzi-weight", Lettering::kHanziWeight);
    const bool hanzi = Lettering::hasHanzi(toUtf8(character));
    if (weight > 0 && hanzi) fatten(defs, size, weight);
    if (hanzi) thickenInk(drawing, drawing.number("data-hanzi-ink", 1));
    drawing.children.push_back(std::move(defs));
    drawing.attributes["viewBox"] = toText(-size) + " " + toText(-2 * size) + " " +
                                    toText(kCanvas * size) + " " + toText(kCanvas * size);
    const int advance = std::lround((lettering.advance(size) * squeeze + spacing) * m_density);
    return {character, advance, Flattener::flatten(drawing, m_source.definitions, {})};
}

Cache::Parts BitmapFont::pack(const std::vector<Glyph>& glyphs) const {
    std::vector<Image> images(glyphs.size());
    inParallel(glyphs.size(), [&](size_t i) {
        images[i] = Image::fromSvg(glyphs[i].document, kCanvas * m_size, kCanvas * m_size);
    });
    const Atlas atlas(images);

    std::ostringstream fnt;
    fnt << "info face=\"" << m_name << "\" size=" << m_size << " unicode=1\n"
        << "common lineHeight=" << m_lineHeight << " base=" << m_baseline
        << " scaleW=" << atlas.texture().width() << " scaleH=" << atlas.texture().height()
        << " pages=1\npage id=0 file=\"" << m_name << ".png\"\nchars count=" << glyphs.size()
        << "\n";
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const auto& [area, offsetX, offsetY] = atlas.slot(i);
        fnt << "char id=" << uint32_t(glyphs[i].character) << " x=" << area.x << " y=" << area.y
            << " width=" << area.width << " height=" << area.height
            << " xoffset=" << offsetX - m_size << " yoffset=" << offsetY - 2 * m_size + m_baseline
            << " xadvance=" << glyphs[i].advance << " page=0 chnl=15\n";
    }
    return {atlas.texture().toPng(), fnt.str()};
}

}  // namespace bake
