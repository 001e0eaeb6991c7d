/*
 * Lays words out with Pango at one fixed size, measures their ink in font sizes and writes the
 * glyph outlines as SVG path data at the size wanted. fit tries ever smaller sizes, wrapping the
 * words anew for each, and hands the first block that fits to place, which positions its lines.
 * pathOnBaseline and advance treat the words as one unwrapped line. All of them change the width
 * of the one layout, so a block is good only until the next such call.
 */
#include "svg/Lettering.h"

#include <pango/pangocairo.h>

#include <algorithm>

#include "support/BakeError.h"
#include "support/Text.h"
#include "svg/Typefaces.h"

namespace bake {
namespace {

// Words are laid out once at this size and scaled from there.
constexpr double kLayoutSize = 100;
// Pango units in one font size, 100 * 1024 = 102400. Dividing by it turns a measure of the layout
// into font sizes.
constexpr double kEm = kLayoutSize * PANGO_SCALE;

constexpr double kLinePitch = 1.16;
constexpr double kCapHeight = 0.74;
constexpr double kSmallestSize = 7;
constexpr double kShrinkStep = 0.975;
constexpr char32_t kFirstCjk = 0x2E80;

// Pango's contexts must not be shared between threads, so each thread makes and keeps its own.
PangoContext* threadContext() {
    thread_local const auto context = [] {
        // Comes first, so that the font map finds the game's typefaces.
        useTypefaces();
        Owned<PangoContext, g_object_unref> made(
            pango_font_map_create_context(pango_cairo_font_map_get_default()));
        const Owned<cairo_font_options_t, cairo_font_options_destroy> options(
            cairo_font_options_create());
        // Hinting and rounding would fit shapes and advances to the pixel grid of the layout size,
        // and scaling would carry that error into every other size.
        cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(made.get(), options.get());
        pango_context_set_round_glyph_positions(made.get(), false);
        pango_context_set_language(made.get(), pango_language_from_string("en"));
        return made;
    }();
    return context.get();
}

// The Latin typeface has Japanese punctuation, which looks foreign among Chinese characters.
void useChineseFamily(const std::string& words, PangoAttrList* attributes) {
    const std::string family = std::string(kChineseFamily) + "," + kPlainFamily;
    size_t at = 0;
    for (const char32_t character : codePoints(words)) {
        // Pango counts attribute ranges in UTF-8 bytes: in "A。" the full stop runs from 1 to 4.
        const size_t end = at + toUtf8(character).size();
        if (character >= kFirstCjk) {
            PangoAttribute* attribute = pango_attr_family_new(family.c_str());
            attribute->start_index = at;
            attribute->end_index = end;
            pango_attr_list_change(attributes, attribute);
        }
        at = end;
    }
}

void appendPath(cairo_t* pen, double x, double baseline, double fontSize, std::string& data) {
    const Owned<cairo_path_t, cairo_path_destroy> path(cairo_copy_path(pen));
    const double scale = fontSize / kLayoutSize;
    // An entry is a header with its points, and its length counts both. Cairo numbers its types 0
    // to 3 as move, line, curve and close, hence the order of the letters.
    for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
        data += "MLCZ"[path->data[i].header.type];
        for (int point = 1; point < path->data[i].header.length; ++point) {
            const auto [pointX, pointY] = path->data[i + point].point;
            data += toText(x + pointX * scale) + " " + toText(baseline + pointY * scale) + " ";
        }
    }
}

bool isHanzi(const std::string& words, const PangoItem* item) {
    return Lettering::hasHanzi(words.substr(item->offset, item->length));
}

// Adds the line's outlines to `latin` and `hanzi`, a run of glyphs at a time.
void addLine(PangoLayoutLine* line, const std::string& words, double x, double baseline,
             double fontSize, std::string& latin, std::string& hanzi) {
    // The surface is unbounded because cairo drops glyphs that lie far outside a bounded one.
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr));
    const Owned<cairo_t, cairo_destroy> pen(cairo_create(surface.get()));
    double along = 0;
    for (GSList* link = line->runs; link; link = link->next) {
        const auto* run = static_cast<PangoGlyphItem*>(link->data);
        cairo_new_path(pen.get());
        cairo_move_to(pen.get(), along, 0);
        pango_cairo_glyph_string_path(pen.get(), run->item->analysis.font, run->glyphs);
        appendPath(pen.get(), x, baseline, fontSize, isHanzi(words, run->item) ? hanzi : latin);
        along += double(pango_glyph_string_get_width(run->glyphs)) / PANGO_SCALE;
    }
}

}  // namespace

Lettering::Lettering(const std::string& words, const std::string& family, double spacing)
    : m_words(words), m_layout(pango_layout_new(threadContext())) {
    requireGlyphs(words);
    std::string families;
    for (const std::string& name : tokens(family, ",'\""))
        if (!trim(name).empty()) families += trim(name) + ",";
    families += std::string(kLatinFamily) + "," + kChineseFamily + "," + kPlainFamily;

    const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
    pango_attr_list_insert(attributes.get(), pango_attr_family_new(families.c_str()));
    pango_attr_list_insert(attributes.get(), pango_attr_size_new_absolute(kEm));
    pango_attr_list_insert(attributes.get(), pango_attr_letter_spacing_new(spacing * kEm));
    // Must follow the family set for the whole text, which it overrides for single characters. A
    // drawing that names another family first keeps that one.
    if (families.starts_with(kLatinFamily)) useChineseFamily(words, attributes.get());
    pango_layout_set_attributes(m_layout.get(), attributes.get());
    pango_layout_set_text(m_layout.get(), words.c_str(), -1);
}

Lettering::Outline Lettering::fit(const WordBox& box) {
    // A box that asks for less than 7 is tried at its own size alone.
    const double smallest = std::min(kSmallestSize, box.fontSize);
    for (double size = box.fontSize; size >= smallest; size *= kShrinkStep) {
        const double stroke = box.strokeWidth * size / box.fontSize;
        // Half the stroke sticks out on every side: a stroke of 4 leaves the outlines 96 of a
        // width of 100.
        const WordBox inner{box.left + stroke / 2,
                            box.top + stroke / 2,
                            box.width - stroke,
                            box.height - stroke,
                            box.align,
                            size};
        // Pango takes a negative width as no limit at all.
        if (inner.width <= 0) continue;
        Block block = wrap(inner.width / size);
        // Pango wraps between words here, so a long word can stick out and the width needs a check
        // as well.
        if (block.width * size > inner.width || (block.bottom - block.top) * size > inner.height)
            continue;
        if (box.align == 0.5) block = wrapEvenly(inner.width / size);
        return place(block, inner);
    }
    throw BakeError("\"" + m_words + "\" cannot fit its box of " + toText(box.width) + " x " +
                    toText(box.height));
}

bool Lettering::hasHanzi(const std::string& words) {
    return std::ranges::any_of(codePoints(words),
                               [](char32_t character) { return character >= kFirstCjk; });
}

std::string Lettering::pathOnBaseline(double fontSize) {
    pango_layout_set_width(m_layout.get(), -1);
    std::string path;
    addLine(pango_layout_get_line_readonly(m_layout.get(), 0), m_words, 0, 0, fontSize, path, path);
    return path;
}

// Uses the logical width, not the ink: 51200 Pango units are half a font size, or 10 at size 20.
double Lettering::advance(double fontSize) {
    pango_layout_set_width(m_layout.get(), -1);
    int width = 0;
    pango_layout_get_size(m_layout.get(), &width, nullptr);
    return width / kEm * fontSize;
}

// `width` is in font sizes. The lines belong to the layout and last only until its width changes,
// so only the newest block may be drawn.
Lettering::Block Lettering::wrap(double width) {
    pango_layout_set_width(m_layout.get(), width * kEm);
    Block block;
    for (int i = 0; i < pango_layout_get_line_count(m_layout.get()); ++i) {
        PangoLayoutLine* glyphs = pango_layout_get_line_readonly(m_layout.get(), i);
        PangoRectangle ink;
        pango_layout_line_get_extents(glyphs, &ink, nullptr);
        const Line line{glyphs, ink.x / kEm, ink.width / kEm, i * kLinePitch};
        block.width = std::max(block.width, line.width);
        block.top = std::min(block.top, line.baseline + ink.y / kEm);
        block.bottom = std::max(block.bottom, line.baseline + (ink.y + ink.height) / kEm);
        block.lines.push_back(line);
    }
    return block;
}

// The narrowest wrapping that is no taller, so that no word is left alone on the last line.
Lettering::Block Lettering::wrapEvenly(double width) {
    const Block loose = wrap(width);
    // The only breaks are those written in the words, so there is nothing to even out.
    if (loose.lines.size() == size_t(std::ranges::count(m_words, '\n')) + 1) return loose;
    while (width > 1) {
        const Block tight = wrap(width * kShrinkStep);
        if (tight.lines.size() > loose.lines.size() || tight.width > loose.width ||
            tight.bottom - tight.top > loose.bottom - loose.top)
            break;
        width *= kShrinkStep;
    }
    // The last try may have been too narrow and has replaced the layout's lines, so the accepted
    // width is laid out again.
    return wrap(width);
}

Lettering::Outline Lettering::place(const Block& block, const WordBox& box) const {
    // Centring the capitals gives "OK" and "Buy" one baseline, unless the ink would stick out.
    const double size = box.fontSize;
    // Centres the span from the first line's capitals to the last baseline. In a box 40 high, one
    // line at size 20 gets its baseline at 20 + 0.74 * 10 = 27.4, with the capitals from 12.6 down
    // to there.
    const double centred =
        box.top + box.height / 2 + (kCapHeight - block.lines.back().baseline) * size / 2;
    // fit has checked that the ink is no taller than the box, so both limits can hold at once.
    const double first = std::min(std::max(centred, box.top - block.top * size),
                                  box.top + box.height - block.bottom * size);
    Outline outline{.fontSize = size};
    for (const Line& line : block.lines) {
        // Taking off the gap between pen and ink makes the ink itself line up with the box.
        const double x = box.left + (box.width - line.width * size) * box.align - line.left * size;
        addLine(line.glyphs, m_words, x, first + line.baseline * size, size, outline.path,
                outline.hanzi);
    }
    return outline;
}

}  // namespace bake
