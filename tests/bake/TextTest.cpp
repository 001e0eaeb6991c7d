/*
 * Checks the fonts and string tables a bake writes: the split of the plain font into files, the
 * language file, and bitmap fonts drawn from SVG. Fonts are opened with HarfBuzz through a small
 * wrapper that lists characters and measures them, so two files can be compared by what a program
 * drawing text would get from them. The other outputs are compared as text.
 */
#include <hb-ot.h>

#include <regex>
#include <set>

#include "BakeFixture.h"
#include "support/Owned.h"
#include "svg/Typefaces.h"

namespace bake {
namespace {

using Text = BakeFixture;

// A font file's first face, and what it says of its characters.
class Typeface {
public:
    // Copies the bytes, so a temporary string may be passed in. Blob, face and font are each made
    // from the one before, so the members must stay declared in this order; they are released in
    // reverse.
    explicit Typeface(const std::string& bytes)
        : m_bytes(hb_blob_create(bytes.data(), bytes.size(), HB_MEMORY_MODE_DUPLICATE, nullptr,
                                 nullptr)),
          m_face(hb_face_create(m_bytes.get(), 0)),
          m_font(hb_font_create(m_face.get())) {}

    std::set<char32_t> characters() const {
        const Owned<hb_set_t, hb_set_destroy> set(hb_set_create());
        hb_face_collect_unicodes(m_face.get(), set.get());
        std::set<char32_t> characters;
        // The invalid value asks hb_set_next for the first member; after that, c carries the
        // position, and the call returns false at the end.
        for (hb_codepoint_t c = HB_SET_VALUE_INVALID; hb_set_next(set.get(), &c);)
            characters.insert(c);
        return characters;
    }
    // How far the line reaches up and down, and how far each character moves the pen.
    std::vector<int> measures(std::u32string_view text) const {
        // Three line measures come first, then one advance for each character, so the sample of
        // six characters used below gives nine numbers. Nothing sets a scale, so all are in font
        // units, and fonts can be compared only if their units agree.
        std::vector<int> measures;
        for (const auto tag :
             {HB_OT_METRICS_TAG_HORIZONTAL_ASCENDER, HB_OT_METRICS_TAG_HORIZONTAL_DESCENDER,
              HB_OT_METRICS_TAG_HORIZONTAL_LINE_GAP}) {
            hb_position_t position = 0;
            hb_ot_metrics_get_position(m_font.get(), tag, &position);
            measures.push_back(position);
        }
        for (const char32_t character : text) {
            // Stays 0 if the font lacks the character, so the advance measured is then that of the
            // glyph for missing characters.
            hb_codepoint_t glyph = 0;
            hb_font_get_nominal_glyph(m_font.get(), character, &glyph);
            measures.push_back(hb_font_get_glyph_h_advance(m_font.get(), glyph));
        }
        return measures;
    }

private:
    Owned<hb_blob_t, hb_blob_destroy> m_bytes;
    Owned<hb_face_t, hb_face_destroy> m_face;
    Owned<hb_font_t, hb_font_destroy> m_font;
};

TEST_F(Text, TheGameDrawsEveryCharacterOfItsFontsByTheSameFileAndMeasureAsBefore) {
    bake();
    const Typeface latin(baked("fonts/default-latin.otf")), plain(readFile(plainFontFile())),
        cut(baked("fonts/default.ttf"));
    const std::set<char32_t> latinCharacters = latin.characters(), kept = cut.characters();
    // Each character of the plain font should be in exactly one of the two baked files: in neither
    // it is lost, in both it is unclear which one draws it.
    std::vector<char32_t> lost, drawnTwice;
    for (const char32_t character : plain.characters()) {
        const bool inLatin = latinCharacters.contains(character);
        if (!inLatin && !kept.contains(character)) lost.push_back(character);
        // A space goes with the run before it, whichever file that is.
        if (inLatin && kept.contains(character) && character != U' ')
            drawnTwice.push_back(character);
    }
    EXPECT_THAT(lost, testing::IsEmpty());
    EXPECT_THAT(drawnTwice, testing::IsEmpty());
    // The space is the exception and is needed in the cut font too, for runs of text drawn by that
    // file.
    EXPECT_TRUE(kept.contains(U' '));
    // A space, two hanzi, and a Cyrillic, a Greek and a Korean letter: a sample from each script
    // that the cut font has to go on covering with the measures of the plain one.
    const std::u32string_view sample = U" 中文Жα한";
    EXPECT_EQ(cut.measures(sample), plain.measures(sample));
}

TEST_F(Text, StringTablesBecomeOneFileWithEnglishFirst) {
    // The table holds a backslash and an n, which become a real line break in the result. Markup
    // characters are escaped.
    write("text/a.txt", "# A comment\n7 | Fish & <chips>\\nto go | 炸鱼");
    write("text/b.txt", "2 | Only English |");
    bake();
    // Strings are ordered by id across the files, so 2 from b.txt precedes 7 from a.txt. Id 2 has
    // no Chinese and is left out of that language instead of being listed empty.
    EXPECT_THAT(baked("vorgle/ui/xml/lang.xml"), HasSubstr(R"(<lang name="english">
<string num="2">Only English</string>
<string num="7">Fish &amp; &lt;chips&gt;
to go</string>
</lang>
<lang name="chinese">
<string num="7">炸鱼</string>
</lang>)"));
}

TEST_F(Text, AFontHoldsTheGlyphsOfItsStringsOnItsBaseline) {
    write("text/a.txt", "1 | One | 一\n2 | Two | 二");
    const std::string metrics =
        R"(font-size="20" data-line-height="30" data-baseline="24" data-density="2")";
    // The range 1-1 takes the strings of id 1 alone, in both languages, so the hanzi of id 2 must
    // be missing. The other font names its characters directly.
    write("fonts/title.svg", "<svg data-strings='1-1' " + metrics + "><use href='#glyph'/></svg>");
    write("fonts/digits.svg", "<svg data-glyphs='01' " + metrics + "><use href='#glyph'/></svg>");
    bake();

    EXPECT_THAT(baked("fonts/digits.fnt"), HasSubstr("chars count=3\n"));  // with the space
    const std::string fnt = baked("fonts/title.fnt");
    // Measures are multiplied by the density of 2: 30 becomes 60 and 24 becomes 48.
    EXPECT_THAT(fnt, HasSubstr("lineHeight=60 base=48"));
    EXPECT_THAT(fnt, HasSubstr("char id=" + toText(U'一')));
    EXPECT_THAT(fnt, Not(HasSubstr("char id=" + toText(U'二'))));
    EXPECT_THAT(baked("densities.txt"), HasSubstr("fonts/title.png 2\n"));

    // Takes the line of character 72, the letter H, which the font holds although neither string
    // has it. The dot does not match a line break, so the five numbers come from one line.
    std::smatch h;
    ASSERT_TRUE(std::regex_search(
        fnt, h,
        std::regex(
            R"(id=72 .* width=(\d+) height=(\d+) xoffset=(\d+) yoffset=(\d+) xadvance=(\d+))")));
    // H stands flat on the baseline, so its top plus its height must come to the base of 48. Its
    // left offset plus its width must nearly reach the advance, so that the next letter neither
    // overlaps it nor drifts away.
    EXPECT_NEAR(std::stoi(h[4]) + std::stoi(h[2]), 48, 2);
    EXPECT_NEAR(std::stoi(h[3]) + std::stoi(h[1]), std::stoi(h[5]), 3);
}

}  // namespace
}  // namespace bake
