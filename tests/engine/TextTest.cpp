#include <gmock/gmock.h>

#include "engine/PictureTest.h"
#include "engine/text/BitmapLabel.h"
#include "engine/widgets/TextField.h"

namespace engine {
namespace {

using testing::ElementsAre;
using TextTest = PictureTest;

TEST_F(TextTest, ABitmapLabelIsLaidOutInUnitsAndTintsItsGlyphs) {
    writeResource("densities.txt", "fonts/page.png 2\n");
    writeResource("fonts/a.fnt", R"(common lineHeight=40 base=30
page id=0 file="page.png"
char id=65 x=0 y=0 width=20 height=20 xoffset=0 yoffset=10 xadvance=24
char id=27700 x=20 y=0 width=20 height=20 xoffset=4 yoffset=0 xadvance=40
kerning first=65 second=27700 amount=-4)");
    writePicture("fonts/page.png", {40, 20}, {kWhite, kGreen});
    BitmapLabel* label = put(make<BitmapLabel>("A水?\nA", "fonts/a.fnt"), {0, 0});
    EXPECT_EQ(label->contentSize(), Size(30, 40));
    label->setColor(color::kYellow);
    label->setAlignment(TextAlign::Right);
    const Pixel yellow{255, 255, 0, 255};
    expectPixels(
        {{5, 30, yellow}, {5, 37, kBlack}, {13, 38, kGreen}, {22, 10, yellow}, {5, 10, kBlack}});
    label->setText("AA AA\nA");
    label->setWrapWidth(25);
    EXPECT_EQ(label->contentSize(), Size(24, 60));
    label->setText("");
    EXPECT_EQ(label->contentSize(), Size());
}

// Small lettering gets a rim of its own: the glyphs in the rim's colour all round, under the fill.
TEST_F(TextTest, ABitmapLabelsRimSurroundsItsGlyphsWithoutCoveringThem) {
    writeResource("densities.txt", "fonts/page.png 2\n");
    writeResource("fonts/a.fnt", R"(common lineHeight=40 base=30
page id=0 file="page.png"
char id=65 x=0 y=0 width=20 height=20 xoffset=0 yoffset=10 xadvance=24)");
    writePicture("fonts/page.png", {20, 20}, {kWhite});
    BitmapLabel* label = put(make<BitmapLabel>("AA", "fonts/a.fnt"), {30, 30});
    const auto boundsIn = [](const Image& frame, Pixel colour) {
        std::vector<Point> found;
        for (int i = 0; i < 100 * 100; ++i) {
            if (isClose(frame.pixels[i], colour)) found.emplace_back(i % 100, 99 - i / 100);
        }
        return found.empty() ? Rect{} : boundsOf(found);
    };
    const Rect glyphs = boundsIn(drawFrame(), kWhite);
    ASSERT_GT(glyphs.size.width, 0);
    label->setRim(color::kRed, 3);
    const Image rimmed = drawFrame();
    EXPECT_EQ(boundsIn(rimmed, kWhite), glyphs);
    const Rect rim = boundsIn(rimmed, kRed);
    EXPECT_NEAR(rim.left(), glyphs.left() - 3, 1);
    EXPECT_NEAR(rim.right(), glyphs.right() + 3, 1);
    EXPECT_NEAR(rim.top(), glyphs.top() + 3, 1);
    EXPECT_NEAR(rim.bottom(), glyphs.bottom() - 3, 1);
}

// Chinese written in two lines for a wide bubble flows on across its break when a narrow one
// breaks its lines anyway, and its rows come out even: kept, the break left 点一下 alone on a
// row above 发光的格子，.
TEST_F(TextTest, ABitmapLabelFlowsChineseOnAcrossItsBreaksWhenItMustWrap) {
    std::string font = "common lineHeight=20 base=15\npage id=0 file=\"page.png\"\n";
    for (const char32_t character : std::u32string_view(U"点一下发光的格子，拔出你手枪。")) {
        font += "char id=" + std::to_string(uint32_t(character)) +
                " x=0 y=0 width=8 height=8 xoffset=0 yoffset=0 xadvance=10\n";
    }
    writeResource("fonts/b.fnt", font);
    writePicture("fonts/page.png", {8, 8}, {kWhite});
    BitmapLabel* label =
        put(make<BitmapLabel>("点一下发光的格子，\n拔出你的手枪。", "fonts/b.fnt"), {0, 0});
    EXPECT_EQ(label->contentSize(), Size(90, 40));
    // Seven characters to a row: 点一下发光的 / 格子，拔出 / 你的手枪。
    label->setWrapWidth(70);
    EXPECT_EQ(label->contentSize(), Size(60, 60));
    // Where it need not break, it keeps the lines it was written with.
    label->setWrapWidth(95);
    EXPECT_EQ(label->contentSize(), Size(90, 40));
}

// A number beyond reason anywhere in a font makes the whole file unreadable: a label in it is
// empty, where it would have been sized by the number.
TEST_F(TextTest, AFontWithANumberBeyondReasonIsNamedAndGivesNoGlyphs) {
    const std::string common =
        "common lineHeight=40 base=30 scaleW=40 scaleH=20\npage id=0 file=\"page.png\"\n";
    const std::string glyph =
        "char id=65 x=0 y=0 width=20 height=20 xoffset=0 yoffset=10 xadvance=24";
    const std::string sound = common + glyph;
    const auto with = [&](const std::string& from, const std::string& to) {
        std::string text = sound;
        return text.replace(text.find(from), from.size(), to);
    };
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"line height", with("lineHeight=40", "lineHeight=2147483647")},
        {"no line height", with("lineHeight=40", "lineHeight=0")},
        {"base below the line", with("base=30", "base=41")},
        {"another page", with("scaleH=20", "scaleH=2147483647")},
        {"box off the page", with("x=0", "x=21")},
        {"box of negative width", with("width=20", "width=-1")},
        {"box taller than the page", with("height=20", "height=21")},
        {"offset", with("xoffset=0", "xoffset=-1025")},
        {"drop", with("yoffset=10", "yoffset=-2000")},
        {"advance", with("xadvance=24", "xadvance=99999")},
        {"kerning", sound + "\nkerning first=65 second=65 amount=4096"},
        {"no common line", glyph + "\npage id=0 file=\"page.png\""},
    };
    writeResource("fonts/sound.fnt", sound);
    writePicture("fonts/page.png", {40, 20}, {kWhite});
    EXPECT_EQ(make<BitmapLabel>("A", "fonts/sound.fnt")->contentSize(), Size(24, 40));
    EXPECT_FALSE(logged("fonts/sound.fnt"));
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        const std::string path = concat("fonts/", name, ".fnt");
        writeResource(path, text);
        EXPECT_EQ(make<BitmapLabel>("A\nA", path)->contentSize(), Size(0, 0));
        EXPECT_TRUE(logged("missing or unreadable font: " + path));
    }
}

TEST_F(TextTest, WrappingBreaksAtSpacesSlashesAndBetweenChineseCharacters) {
    // Without a font file every character is half an em wide.
    const auto wrap = [](const char32_t* text) {
        return TrueTypeFont::named("")->wrap(text, 2.5f);
    };
    EXPECT_THAT(wrap(U"aa bb  cccc d"), ElementsAre(U"aa bb", U"cccc", U"d"));
    EXPECT_THAT(wrap(U"abcdefg"), ElementsAre(U"abcde", U"fg"));
    EXPECT_THAT(wrap(U"一二三四五，六"), ElementsAre(U"一二三四", U"五，六"));
    EXPECT_THAT(wrap(U"它们盯上咱们"), ElementsAre(U"它们盯上", U"咱们"));
    EXPECT_THAT(wrap(U"/ab/cd/efgh"), ElementsAre(U"/ab/", U"cd/", U"efgh"));
    EXPECT_THAT(wrap(U"a 12/30"), ElementsAre(U"a", U"12/30"));
    EXPECT_THAT(wrap(U""), ElementsAre(U""));
}

TEST_F(TextTest, AChineseRowEndsAfterAClauseRatherThanInsideAPhrase) {
    const auto wrap = [](const char32_t* text, float width) {
        return TrueTypeFont::named("")->wrap(text, width);
    };
    // Six characters to a row.
    EXPECT_THAT(wrap(U"海怪来啦，快开火！", 3), ElementsAre(U"海怪来啦，", U"快开火！"));
    EXPECT_THAT(wrap(U"点一下发光的格子，", 3), ElementsAre(U"点一下", U"发光的格子，"));
    // Not when the row would give up two thirds of its width for it: here the rows even out.
    EXPECT_THAT(wrap(U"好，一二三四五六七八", 4), ElementsAre(U"好，一二三", U"四五六七八"));
}

// Rows that came out far apart in width, one short beside a full one, are evened out; rows a
// character or two apart stay as they filled.
TEST_F(TextTest, ChineseRowsComeOutEven) {
    const struct {
        const char32_t* text;
        float width;
        std::vector<std::u32string> rows;
    } cases[] = {
        // Seven characters to a row: filled, 点一下 / 发光的格子， / 拔出你的手枪。
        {U"点一下发光的格子，拔出你的手枪。",
         3.5f,
         {U"点一下发光的", U"格子，拔出", U"你的手枪。"}},
        // Six: filled, the last row held one.
        {U"一二三四五六七八九十甲乙丙", 3, {U"一二三四五", U"六七八九", U"十甲乙丙"}},
        // Words set apart by spaces, and English, fill their rows.
        {U"打不着 打不着 打不着!", 4, {U"打不着 打不着", U"打不着!"}},
        {U"aa bb cc dd e", 3, {U"aa bb", U"cc dd", U"e"}},
    };
    for (const auto& [text, width, rows] : cases) {
        EXPECT_EQ(TrueTypeFont::named("")->wrap(text, width), rows) << width;
    }
}

TEST_F(TextTest, ATrueTypeLabelDrawsWhereItsBoxAndAlignmentSay) {
    useBakedResources();
    relaunch();
    put(make<TrueTypeLabel>("水H", "no such font", 12, Size{50, 50}, TextAlign::Right,
                            VerticalAlign::Bottom),
        {})
        ->setScale(2);
    const Image frame = drawFrame();
    std::vector<Point> ink;
    for (int i = 0; i < 100 * 100; ++i) {
        if (frame.pixels[i].r > 200) ink.emplace_back(i % 100, 99 - i / 100);
    }
    ASSERT_GT(ink.size(), 50u);
    const Rect box = boundsOf(ink);
    EXPECT_NEAR(box.right(), 97, 3);
    EXPECT_NEAR(box.left(), 60, 6);
    EXPECT_NEAR(box.center().y, 14, 4);
    EXPECT_TRUE(log.empty());
}

// Latin letters come from the lettering's Latin file, hanzi from its Chinese one, and whatever both
// lack from the plain font; a character that no file has cannot be drawn.
TEST_F(TextTest, TheDefaultFontDrawsACharacterFromTheFirstOfItsFilesThatHasIt) {
    useBakedResources();
    relaunch();
    const auto font = TrueTypeFont::named("");
    for (const char32_t character : {U'Z', U'海', U'，', U'ㄅ'}) {
        EXPECT_TRUE(font->canDraw(character)) << static_cast<int>(character);
    }
    EXPECT_FALSE(font->canDraw(U'\U0001F600'));
    // A line that mixes the files draws them side by side, on one baseline.
    const float width = put(make<TrueTypeLabel>("ZZ海海", "", 20), {0, 40})->contentSize().width;
    ASSERT_LT(width, 100);
    const Image frame = drawFrame();
    std::vector<Point> latin;
    std::vector<Point> hanzi;
    for (int i = 0; i < 100 * 100; ++i) {
        const Point at(i % 100, 99 - i / 100);
        if (frame.pixels[i].r > 200) (at.x < width / 2 ? latin : hanzi).push_back(at);
    }
    ASSERT_GT(latin.size(), 30u);
    ASSERT_GT(hanzi.size(), 30u);
    EXPECT_NEAR(boundsOf(latin).bottom(), boundsOf(hanzi).bottom(), 3);
    EXPECT_TRUE(log.empty());
}

// Typed words may mix the heavy Latin lettering with hanzi, whose file is lighter: the even weight
// draws the hanzi with more ink than the default lettering does, and the Latin letters alike.
TEST_F(TextTest, TheEvenWeightDrawsHanziHeavierAndLatinAlike) {
    useBakedResources();
    relaunch();
    const auto inkOf = [this](const char* text, const std::string& font) {
        Node* label = put(make<TrueTypeLabel>(text, font, 40), {50, 50});
        const Image frame = drawFrame();
        label->removeFromParent();
        return std::ranges::count_if(frame.pixels, [](const auto& pixel) { return pixel.r > 128; });
    };
    EXPECT_GT(inkOf("海獭", TrueTypeFont::kEvenWeight), inkOf("海獭", "") * 1.1);
    EXPECT_EQ(inkOf("Zarn", TrueTypeFont::kEvenWeight), inkOf("Zarn", ""));
}

TEST_F(TextTest, ATextFieldTakesWholeCharactersOnlyWhileItHasTheKeyboard) {
    TextField* field = put(make<TextField>("name", "", 20), {});
    textInput().type("early");
    field->beginEditing();
    textInput().type("a\t海盗");
    textInput().pressBackspace();
    textInput().pressReturn();
    textInput().type("late");
    EXPECT_EQ(field->text(), "a海");

    field->beginEditing();
    field->removeFromParent();
    EXPECT_FALSE(textInput().isActive());
}

// The caret stands after the last character, in the text's colour, only while the field listens.
// It blinks, and only a short dark spell hides it: half a second after it showed, it is still lit.
TEST_F(TextTest, ATextFieldShowsItsCaretOnlyWhileEditing) {
    TextField* field = put(make<TextField>("", "", 20), {0, 0});
    field->setTextColor(color::kRed);
    field->setText("ZZ");
    const Size size = field->contentSize();
    const Probe caret{static_cast<int>(size.width) + 1, static_cast<int>(size.height / 2), kRed};
    expectPixels({{caret.x, caret.y, kBlack}});
    field->beginEditing();
    expectPixels({caret});
    wait(0.6f);
    expectPixels({caret});
    wait(0.3f);
    expectPixels({{caret.x, caret.y, kBlack}});
    wait(0.2f);
    expectPixels({caret});
    textInput().type("Z");
    const int end = static_cast<int>(field->contentSize().width) + 1;
    expectPixels({{end, caret.y, kRed}});
    textInput().pressReturn();
    expectPixels({{end, caret.y, kBlack}});
}

// A rim that makes a typed name stand out can choke a small placeholder: the placeholder may go
// bare while the name keeps its rim.
TEST_F(TextTest, AFieldsPlaceholderMayGoWithoutTheRimOfItsText) {
    useBakedResources();
    relaunch();
    TextField* field = put(make<TextField>("ZZ", "", 20), {50, 50});
    field->setPlaceholderColor(color::kWhite);
    field->setTextColor(color::kWhite);
    field->setOutline(color::kRed, 2);
    const auto rimPixels = [this] {
        const Image frame = drawFrame();
        return std::ranges::count_if(frame.pixels, [](const auto& pixel) {
            return pixel.r > 200 && pixel.g < 80 && pixel.b < 80;
        });
    };
    EXPECT_GT(rimPixels(), 20);
    field->setPlaceholderOutline(color::kRed, 0);
    EXPECT_EQ(rimPixels(), 0);
    field->setText("ZZ");
    EXPECT_GT(rimPixels(), 20);
}

// The placeholder may be lettered otherwise than the text, which keeps its own lettering, and may
// stand further from the caret before it.
TEST_F(TextTest, AFieldsPlaceholderMayHaveALetteringAndAGapOfItsOwn) {
    useBakedResources();
    relaunch();
    TextField* field = put(make<TextField>("海獭", TrueTypeFont::kEvenWeight, 40), {80, 50});
    field->setPlaceholderColor(color::kWhite);
    field->setTextColor(color::kWhite);
    field->setCaretColor(color::kRed);
    const auto isInk = [](const Pixel& pixel) { return pixel.g > 128; };
    const auto inkOf = [&] { return std::ranges::count_if(drawFrame().pixels, isInk); };
    const auto heavy = inkOf();
    field->setPlaceholderFont("", 40);
    EXPECT_LT(inkOf(), heavy / 1.1);
    field->setText("海獭");
    EXPECT_EQ(inkOf(), heavy);

    // From the caret's right edge to the placeholder's first ink, in pixels.
    field->setText("");
    field->beginEditing();
    const auto gap = [&] {
        const Image frame = drawFrame();
        int caret = -1;
        int words = frame.size.width;
        for (int y = 0; y < frame.size.height; ++y) {
            for (int x = 0; x < frame.size.width; ++x) {
                const Pixel pixel = frame.at(x, y);
                if (pixel.r > 200 && pixel.g < 80) caret = std::max(caret, x);
                if (isInk(pixel)) words = std::min(words, x);
            }
        }
        return words - caret;
    };
    const int near = gap();
    field->setPlaceholderGap(8);
    EXPECT_GE(gap() - near, 6);
}

TEST_F(TextTest, InvisibleMarksAreNotPrintableButTheirNeighboursAre) {
    for (const char32_t mark : {0x200B, 0x200F, 0x202A, 0x202E, 0x2060, 0x2066, 0x2069})
        EXPECT_FALSE(TextField::isPrintable(mark)) << +mark;
    for (const char32_t neighbour : {0x200A, 0x2010, 0x202F, 0x205F})
        EXPECT_TRUE(TextField::isPrintable(neighbour)) << +neighbour;
}

}  // namespace
}  // namespace engine
