/*
 * Checks how drawings become pictures: frames on sheets, animations, lettering, map tiles and
 * contact sheets. The tests on the Art fixture write sources into a scratch project, nearly always
 * run one bake, and read back entries, pixels or text from its resources, so they cover the whole
 * way from SVG to finished file. The Image, Packing and Keyframes tests call one part directly and
 * need no project. Nothing passes from one test to the next, as each fixture test has a folder of
 * its own. Expected values follow from the numbers in the sources, so a changed viewBox, box or
 * density there changes them too.
 */
#include <set>

#include "BakeFixture.h"
#include "art/Packing.h"
#include "art/Review.h"
#include "svg/Keyframes.h"

namespace bake {
namespace {

using Art = BakeFixture;
using testing::IsSupersetOf;
using testing::Pair;

// Channels run red, green, blue, alpha, so both colours are fully opaque and index 3 of a pixel
// reads its opacity.
constexpr Image::Pixel kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255};

// Trimming cuts a frame down to its painted pixels and records in the entry where they sat, so the
// full picture can be put back in place.
TEST_F(Art, FramesAreTrimmedKeptApartAndStoredOnceWhenEqual) {
    // The first two frames paint the same 4 by 6 red box at density 2, so after trimming both are
    // the same 8 by 12 pixels although their viewBoxes differ.
    write("art/a/dots.svg", svg(R"(
        <svg data-frame="red.png" data-density="2" viewBox="-10 -10 20.5 30">
          <rect x="-7" y="-5" width="4" height="6" fill="#f00"/></svg>
        <svg data-frame="moved.png" data-density="2" viewBox="0 0 9 9">
          <rect width="4" height="6" fill="#f00"/></svg>
        <svg data-frame="veil.png" viewBox="0 0 8 8"><rect width="8" height="8" fill="#00f" opacity=".2"/></svg>
        <svg data-frame="empty.png" viewBox="0 0 8 8"/>)"));
    bake();

    const Frame red = frame("a", "red.png"), moved = frame("a", "moved.png");
    // Offsets count pixels from the corner of the viewBox: x is (-7 - -10) * 2 = 6 and y is (-5 -
    // -10) * 2 = 10. The source size stays in drawing units, 20.5 by 30, and is not multiplied by
    // the density.
    EXPECT_THAT(red.entry,
                IsSupersetOf({Pair("offsetX", 6.), Pair("offsetY", 10.), Pair("width", 8.),
                              Pair("height", 12.), Pair("sourceWidth", 20.5),
                              Pair("sourceHeight", 30.), Pair("density", 2.)}));
    // Equal pixels share one place on the sheet, while offsets stay each frame's own: this box
    // starts at the corner of its viewBox, hence 0.
    EXPECT_THAT(moved.entry, IsSupersetOf({Pair("x", red.entry.at("x")),
                                           Pair("y", red.entry.at("y")), Pair("offsetX", 0.)}));
    const Image sheet = Image::fromPng(baked("out/a.png"));
    // The pixels diagonally outside the frame's corners repeat its edge colour. Such a rim keeps
    // neighbours and empty space from bleeding in when a frame is drawn scaled or between pixels.
    EXPECT_EQ(sheet.at(red.entry.at("x") - 1, red.entry.at("y") - 1), kRed);
    EXPECT_EQ(sheet.at(red.entry.at("x") + 8, red.entry.at("y") + 12), kRed);
    // Opacity .2 gives alpha 0.2 * 255 = 51, and blue stays at 255: colours are read back without
    // being multiplied by alpha.
    EXPECT_EQ(frame("a", "veil.png").image.at(0, 0), (Image::Pixel{0, 0, 255, 51}));
    // A frame with nothing painted still gets an entry, with width 0, so looking it up by name
    // works.
    EXPECT_EQ(frame("a", "empty.png").entry.at("width"), 0);
}

// The comparison has to weigh single pixels and the whole picture alike. One pixel may be off by
// 15 in alpha, yet 399 pixels off by only 5 count as different, so no single limit per pixel could
// satisfy all three cases.
TEST(Image, LooksLikeAnotherOnlyButForRounding) {
    const auto painted = [](Image::Pixel all, Image::Pixel corner) {
        Image image(20, 20);
        // Only i = 0, the top left pixel, takes the corner colour; the other 399 take the first
        // one.
        for (int i = 0; i < 400; ++i) image.at(i % 20, i / 20) = i ? all : corner;
        return image;
    };
    const Image red = painted(kRed, kRed);
    EXPECT_TRUE(red.looksLike(painted(kRed, {250, 0, 0, 240})));
    EXPECT_FALSE(red.looksLike(painted(kRed, kBlue))) << "a glint";
    EXPECT_FALSE(red.looksLike(painted({255, 0, 0, 250}, kRed))) << "a fade";
}

TEST(Packing, CellsKeepTheirSizesNeverOverlapAndLeaveLittleRoom) {
    std::vector<Rect> cells;
    // The remainders spread the sizes without randomness, so a failure repeats: widths run from 5
    // to 94 and heights from 5 to 74. For i = 1 the cell is 42 by 58.
    for (int i = 0; i < 200; ++i) cells.push_back({0, 0, 5 + i * 37 % 90, 5 + i * 53 % 70});
    const Packing packing = Packing::tightest(cells, 1024).value();

    // Holds each covered pixel once, however many cells lie on it, which is what exposes an
    // overlap.
    std::set<std::pair<int, int>> covered;
    size_t pixels = 0;
    for (size_t i = 0; i < cells.size(); ++i) {
        // The packed cells must come back in the order of the input, because index i is used for
        // both lists.
        const Rect& cell = packing.cells.at(i);
        // An assertion rather than an expectation, as the pixel count below means little once a
        // cell lies outside the sheet.
        ASSERT_TRUE(cell.x >= 0 && cell.x + cell.width <= packing.width && cell.y >= 0 &&
                    cell.y + cell.height <= packing.height);
        // Areas are summed from the sizes asked for, not from the packed ones, so a cell that came
        // back smaller would also make the two counts differ.
        pixels += cells[i].width * cells[i].height;
        for (int at = 0; at < cell.width * cell.height; ++at)
            covered.emplace(cell.x + at % cell.width, cell.y + at / cell.width);
    }
    // Two cells sharing even one pixel would leave the set smaller than the sum of the areas.
    EXPECT_EQ(covered.size(), pixels);
    // At most a twentieth of the sheet may stay empty.
    EXPECT_GT(pixels, 0.95 * packing.width * packing.height);
}

// A reference is looked up first in the file being drawn and then in the kit, even when the
// reference itself is written in the kit.
TEST_F(Art, TheKitServesEveryPictureUnlessAFileHasItsOwn) {
    // Three links lead to the colour: wall uses tile, tile has the class painted, and that class
    // fills with paint. A gradient with a single stop paints its one colour evenly, so any pixel
    // inside the tile can be compared.
    write("art/kit/kit.svg", svg(R"svg(<style>.painted{fill:url(#paint)}</style><defs>
        <linearGradient id="paint"><stop stop-color="#f00"/></linearGradient>
        <rect id="tile" class="painted" width="4" height="4"/><use id="wall" href="#tile"/></defs>)svg"));
    write("art/a/one.svg",
          svg(R"(<svg data-frame="kit.png" viewBox="0 0 4 4"><use href="#wall"/></svg>)"));
    // Only paint is redefined here. Wall, tile and the style still come from the kit, yet the fill
    // they lead to must turn blue.
    write("art/a/two.svg",
          svg(R"(<linearGradient id="paint"><stop stop-color="#00f"/></linearGradient>
        <svg data-frame="own.png" viewBox="0 0 4 4"><use href="#wall"/></svg>)"));
    bake();
    EXPECT_EQ(frame("a", "kit.png").image.at(2, 2), kRed);
    EXPECT_EQ(frame("a", "own.png").image.at(2, 2), kBlue);
}

// The dot moves from 0 to 12 at density 1, so the offset left by trimming tells directly at which
// moment a frame was sampled.
TEST_F(Art, AnimationsSampleLoopsOneShotsAndPhases) {
    write("art/a/slide.svg", svg(R"(
        <defs><rect id="dot" width="1" height="1"><animate attributeName="x" values="0;12"/></rect></defs>
        <svg data-animation="loop" data-frames="4" data-frame-time=".1" data-density="1" viewBox="0 0 20 1"><use href="#dot"/></svg>
        <svg data-animation="once" data-frames="4" data-frame-time=".1" data-density="1" viewBox="0 0 20 1" data-once="true" data-folder="elsewhere"><use href="#dot"/></svg>
        <svg data-animation="late" data-frames="4" data-frame-time=".1" data-density="1" viewBox="0 0 20 1"><use href="#dot" data-phase=".5"/></svg>
        <svg data-frame="both.png" data-density="1" viewBox="0 0 20 1"><use href="#dot"/><use href="#dot" data-phase=".5"/></svg>)"));
    bake();

    // Frames are named from _1 upwards, and each must have been stored under its own name even
    // where its pixels equal another's.
    const auto offsets = [&](const std::string& name) {
        std::vector<double> all;
        for (const char* number : {"_1", "_2", "_3", "_4"})
            all.push_back(frame("a", name + number + ".png").entry.at("offsetX"));
        return all;
    };
    // A loop divides its time by the number of frames: moments 0, 1/4, 2/4 and 3/4 of 12. The end
    // is left out because it is where the next round starts.
    EXPECT_THAT(offsets("loop"), testing::ElementsAre(0, 3, 6, 9));
    // A one-shot divides by one less, 0, 1/3, 2/3 and 1, so that its last frame shows the final
    // position, 12.
    EXPECT_THAT(offsets("once"), testing::ElementsAre(0, 4, 8, 12));
    // A phase of .5 shifts each moment by half a round and wraps: 2/4 and 3/4 give 6 and 9, then
    // 4/4 becomes 0 and 5/4 becomes 1/4.
    EXPECT_THAT(offsets("late"), testing::ElementsAre(6, 9, 0, 3));
    // A still frame is taken at moment 0, with phases applied: one dot at 0 and one at 6, each 1
    // wide, span 7 pixels.
    EXPECT_EQ(frame("a", "both.png").entry.at("width"), 7);
    EXPECT_THAT(baked("out/loop/loop.xml"),
                HasSubstr("<start>1</start><end>4</end><prefix>loop_</prefix>"
                          "<postfix>.png</postfix><frameTime>0.1</frameTime><loops>1</loops>"));
    // The folder named on the drawing replaces the sheet's folder, out, for the animation's
    // description.
    EXPECT_THAT(baked("elsewhere/once/once.xml"), HasSubstr("once_"));
}

// Numbers, paths, colours and transforms blend between two keyframes; attributes that have nothing
// in between switch.
TEST(Keyframes, BlendOrSwitch) {
    // Blended: keyTimes put .9 halfway from 8 back to 0, giving 4. Spline without splines eases by
    // t * t * (3 - 2t), so .25 gives 0.15625 * 32 = 5. In the path each number blends, and the .5
    // common to both stays as written. Switched: discrete at 2/3 is already in the third value,
    // and two values change over at one half, so .4 keeps #a11 and .5 gives none. A fill lands in
    // style, where it outranks the attribute. A scale of one number counts for both axes, and a
    // scale of 0 hides the element.
    const struct {
        std::map<std::string, std::string> keyframes;
        double moment;
        std::string attribute, expected;
    } cases[] = {
        {{{"attributeName", "r"}, {"values", "0;8;0"}, {"keyTimes", "0;.8;1"}}, .9, "r", "4"},
        {{{"attributeName", "r"}, {"values", "0;32"}, {"calcMode", "spline"}}, .25, "r", "5"},
        {{{"attributeName", "r"}, {"values", "1;2;3"}, {"calcMode", "discrete"}}, 2. / 3, "r", "3"},
        {{{"attributeName", "d"}, {"values", "M0-2l.5.5;M4,2 l1 .5"}}, .5, "d", "M20l0.75.5"},
        {{{"attributeName", "href"}, {"values", "#a11;#a33"}}, .4, "href", "#a11"},
        {{{"attributeName", "display"}, {"values", "inline;none"}}, .5, "display", "none"},
        {{{"attributeName", "fill"}, {"values", "#000;#c86400"}},
         .5,
         "style",
         "fill:rgb(100,50,0)"},
        {{{"type", "scale"}, {"values", "1;3 2"}}, .5, "transform", "scale(21.5)"},
        {{{"type", "rotate"}, {"values", "0;8"}, {"additive", "sum"}},
         .5,
         "transform",
         "skewX(9)rotate(400)"},
        {{{"type", "scale"}, {"values", "1;0"}}, 1, "style", "display:none"},
    };
    for (const auto& [attributes, moment, attribute, expected] : cases) {
        Element keyframes{attributes.contains("type") ? "animateTransform" : "animate", attributes};
        // Inserting changes nothing where the case names an attribute already, so only the
        // transform cases get this one.
        keyframes.attributes.emplace("attributeName", "transform");
        // The existing skew shows whether a transform replaces what was there, as scale does, or
        // is added behind it, as additive sum does.
        Element target{"g", {{"transform", "skewX(9)"}}};
        applyKeyframes(keyframes, moment, target);
        // Spaces are stripped from the result so that spacing does not matter, which runs numbers
        // together: scale(21.5) stands for 2 and 1.5, and rotate(400) for 4, 0 and 0.
        EXPECT_EQ(replaceAll(target.get(attribute), " ", ""), expected) << keyframes.get("values");
    }
}

// The box of 100 by 50 is centred on x and y, so it spans 50 to 150 across and 75 to 125 down. At
// density 1 those are also the pixels of the frame entries. The wide stroke reaches 4 beyond the
// outline of a letter and has to be counted when fitting.
constexpr char kSign[] = R"(<svg data-drawing="sign" data-density="1" viewBox="0 0 200 200">
    <text data-box="100 50" x="100" y="100" font-size="40" stroke="#000" stroke-width="8"/></svg>)";

TEST_F(Art, WordsFillTheirBoxAndStayInItStrokeIncluded) {
    write("art/sign.svg", svg(kSign));
    // Columns are drawing, name, English and Chinese. The English picture gets _en after its name,
    // the Chinese one the plain name.
    write("art/sign.words",
          "sign | short | Gypsy | 好嘞好嘞\n"
          "sign | long | Far too many words for one line | 这么多的字一行可怎么也写不下呀");
    bake();
    for (const auto& [sheet, name] : {std::pair{"langdata_eng_tp", "short_en.png"},
                                      {"langdata_eng_tp", "long_en.png"},
                                      {"langdata_china_tp", "short.png"},
                                      {"langdata_china_tp", "long.png"}}) {
        SCOPED_TRACE(name);
        auto entry = frame(sheet, name).entry;
        EXPECT_GE(entry["offsetX"], 50);
        EXPECT_GE(entry["offsetY"], 75);
        EXPECT_LE(entry["offsetX"] + entry["width"], 150);
        EXPECT_LE(entry["offsetY"] + entry["height"], 125);
        // One direction is enough: a short word is stopped by one side of the box before it fills
        // the other. The limits are 92 percent of 100 and of 50.
        EXPECT_TRUE(entry["width"] > 92 || entry["height"] > 46);
    }
}

// Hanzi are drawn heavier than their outline, and a drawing whose words are small and busy sets
// how much: less leaves the strokes of a busy hanzi apart, where the usual weight fills them in.
TEST_F(Art, ADrawingSetsHowHeavilyItsHanziAreDrawn) {
    const auto sign = [](const std::string& name, const std::string& weight) {
        return R"(<svg data-drawing=")" + name + R"(" data-density="1" viewBox="0 0 120 60">
            <text data-box="110 50" x="60" y="30" font-size="40" fill="#000")" +
               weight + "/></svg>";
    };
    // The two drawings differ in nothing but the weight and are given the same words, so a
    // difference in ink can come only from it.
    write("art/signs.svg", svg(sign("usual", "") + sign("light", R"( data-hanzi-weight="0.01")")));
    write("art/signs.words", "usual | usual | Hm | 拿\nlight | light | Hm | 拿");
    bake();
    // Sums alpha instead of counting pixels, so that half covered pixels at the edges of strokes
    // count by how much they are covered.
    const auto ink = [this](const std::string& name) {
        const Image image = frame("langdata_china_tp", name).image;
        long sum = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) sum += image.at(x, y)[3];
        }
        return sum;
    };
    EXPECT_LT(ink("light.png"), 0.9 * ink("usual.png"));
}

TEST_F(Art, ALongLineOfLetteringKeepsItsEnd) {
    // The box is far wider than either line, so both keep the same letter size and their widths
    // can be compared.
    write("art/strip.svg", svg(R"(<svg data-drawing="strip" data-density="1" viewBox="0 0 2000 40">
        <text data-box="2000 40" y="20" text-anchor="start" font-size="20"/></svg>)"));
    write("art/strip.words", "strip | ten | " + std::string(10, 'H') + " |\nstrip | eighty | " +
                                 std::string(80, 'H') + " |");
    bake();
    const double ten = frame("langdata_eng_tp", "ten_en.png").entry.at("width");
    // Eight times the letters must give about eight times the width. The slack of a quarter of ten
    // letters covers the gap lost at the trimmed ends, but not a line that was cut short.
    EXPECT_NEAR(frame("langdata_eng_tp", "eighty_en.png").entry.at("width"), 8 * ten, ten / 4);
}

// A name starting with @ is a theme key as well as a picture name: alone it makes a frame on the
// language sheets, and with = it makes files at the given path.
TEST_F(Art, WordTablesNameFramesFilesAndThemeKeys) {
    write("art/sign.svg", svg(kSign));
    write("art/sign.words",
          "sign | @ok | OK | 好\nsign | @logo=ui/logo | Zarn | 船长\nsign | @x5 | x5 |");
    bake();
    EXPECT_NE(frame("langdata_eng_tp", "ok.png").image, frame("langdata_china_tp", "ok.png").image);
    // With no Chinese words the English picture goes onto the Chinese sheet too, so a lookup by
    // name succeeds in both languages.
    EXPECT_EQ(frame("langdata_eng_tp", "x5.png").image, frame("langdata_china_tp", "x5.png").image);
    EXPECT_NE(baked("ui/logo_en.png"), baked("ui/logo.png"));
    EXPECT_THAT(baked("densities.txt"), HasSubstr("ui/logo_en.png 1\n"));
    // The Chinese theme lists only logo, whose path differs by language. ok.png and x5.png have
    // the same name on both sheets, so the entries of the default theme serve for them.
    EXPECT_THAT(replaceAll(baked("vorgle/ui/xml/uitheme.xml"), "\n", ""),
                HasSubstr(R"(<theme name="default"><logo>ui/logo_en.png</logo><ok>ok.png</ok>)"
                          R"(<x5>x5.png</x5></theme>)"
                          R"(<theme name="chinese"><logo>ui/logo.png</logo></theme>)"));
}

// What only the menus show goes in each language's second sheet, under its own name and with the
// same pixels as in the first; a theme key without Chinese words finds its frame there too.
TEST_F(Art, WordsThatOnlyTheMenusShowHaveSheetsOfTheirOwn) {
    write("art/sign.svg", svg(kSign));
    // Fight and shop carry the same words on purpose: their pixels must match across sheets, and
    // only their names tell which sheet each went to.
    write("art/sign.words",
          "sign | @fight | Ahoy | 嗨\nsign | @shop | Ahoy | 嗨\nsign | @gold | Gold |");
    write("art/menuwords.txt", "@shop\n@gold");
    bake();
    for (const auto& [battle, menus] : {std::pair{"langdata_eng_tp", "langdata_eng_menu_tp"},
                                        {"langdata_china_tp", "langdata_china_menu_tp"}}) {
        SCOPED_TRACE(menus);
        EXPECT_EQ(frame(menus, "shop.png").image, frame(battle, "fight.png").image);
        EXPECT_TRUE(frame(menus, "gold.png").image.width() > 0);
        EXPECT_THAT(baked(std::string("out/") + battle + ".plist"), Not(HasSubstr("shop.png")));
        EXPECT_THAT(baked(std::string("out/") + menus + ".plist"), Not(HasSubstr("fight.png")));
    }
}

// A words element does the work of a row in a .words file. Its drawing may be in another file, and
// the sheet folder it sits in plays no part.
TEST_F(Art, AFiguresFileCarriesWordRowsForDrawingsOfAnyFile) {
    write("art/b/figure.svg", svg(R"(<words drawing="sign" picture="page/own" en="Ahoy" zh="嗨"/>)"
                                  R"(<words drawing="sign" picture="page/plain" en="Ahoy"/>)"));
    write("art/sign.svg", svg(kSign));
    write("art/sign.words", "sign | page/tabled | Ahoy | 嗨");
    bake();
    // Whole files are compared byte for byte, so both ways of writing a row must lead to identical
    // PNGs.
    EXPECT_EQ(baked("page/own_en.png"), baked("page/tabled_en.png"));
    EXPECT_EQ(baked("page/own.png"), baked("page/tabled.png"));
    EXPECT_FALSE(fs::exists(m_root / "resources/page/plain.png")) << "no Chinese, no picture";
}

TEST_F(Art, AMapsTilesAndRimsPutThePaintingTogetherAgain) {
    // The same drawing is also written whole through data-file, which gives the picture to compare
    // the tiles against. At density 1.5 it is 258 by 165 pixels.
    write("art/sea.svg",
          svg(R"(<svg data-map="bg/sea.tmx" data-file="whole.png" viewBox="0 0 172 110">
        <circle cx="80" cy="50" r="60" fill="#f00"/><path d="M0 0L172 110" stroke="#00f"/></svg>)"));
    bake();

    const Element map = Element::load(m_root / "resources/bg/sea.tmx");
    // The map's first child is its tile set and the second the layer, whose data holds the ids as
    // text.
    const Element& set = map.children.at(0);
    const Image whole = Image::fromPng(baked("whole.png"));
    const Image tiles = Image::fromPng(baked("bg/" + set.children.at(0).get("source")));
    const int columns = map.number("width", 0), width = map.number("tilewidth", 0);
    const int height = map.number("tileheight", 0), margin = set.number("margin", 0);
    const int spacing = set.number("spacing", 0), across = set.number("columns", 0);
    const auto ids = toNumbers(map.children.at(1).children.at(0).children.at(0).text);
    ASSERT_FALSE(ids.empty());
    // The cells must cover the painting exactly, with no padding at the right or bottom edge.
    ASSERT_EQ(int(ids.size()) * width * height, whole.width() * whole.height());
    for (int cell = 0; cell < int(ids.size()); ++cell) {
        // Ids in the layer count from 1, positions in the tile sheet from 0.
        const int tile = ids[cell] - 1;
        // Each cut is one pixel larger on every side, so the rim around a tile is compared too and
        // must show what lies next to that cell in the painting. Remainder and quotient give
        // column and row: with 10 tiles across, tile 23 is in column 3 of row 2. Cells at the
        // border reach to -1, outside the painting, and must match there as well.
        EXPECT_EQ(
            tiles.cut({margin + tile % across * (width + spacing) - 1,
                       margin + tile / across * (height + spacing) - 1, width + 2, height + 2}),
            whole.cut(
                {cell % columns * width - 1, cell / columns * height - 1, width + 2, height + 2}));
    }
    EXPECT_THAT(baked("densities.txt"), HasSubstr("bg/sea.png 1.5\n"));
}

// Contact sheets are drawn straight from the assets, without a bake.
TEST_F(Art, ContactSheetsGoOnToFurtherPages) {
    write(
        "art/a/big.svg",
        svg(R"(<svg data-animation="big" data-frames="3" data-frame-time="1" viewBox="0 0 1000 500">
        <rect width="1000" height="500" fill="#f00"/></svg>)"));
    const Cache cache(m_root / "cache");
    const auto pages =
        Review(m_root / "assets", cache).contactSheets({"a"}, 1, m_root / "look.png");
    ASSERT_EQ(pages.size(), 1u);
    // At 1.5 each of the three frames is 1500 by 750, which no longer fits one page. The first
    // page keeps the given name and the next gets -2 before the extension.
    const auto zoomed =
        Review(m_root / "assets", cache).contactSheets({"big"}, 1.5, m_root / "look.png");
    ASSERT_EQ(zoomed.size(), 2u);
    EXPECT_EQ(Image::fromPng(readFile(m_root / "look-2.png")).at(100, 100), kRed);
}

}  // namespace
}  // namespace bake
