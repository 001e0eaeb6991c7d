#include <regex>

#include "BakeFixture.h"

namespace bake {
namespace {

using Text = BakeFixture;

TEST_F(Text, StringTablesBecomeOneFileWithEnglishFirst) {
    write("text/a.txt", "# A comment\n7 | Fish & <chips>\\nto go | 炸鱼");
    write("text/b.txt", "2 | Only English |");
    bake();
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
    write("fonts/title.svg", "<svg data-strings='1-1' " + metrics + "><use href='#glyph'/></svg>");
    write("fonts/digits.svg", "<svg data-glyphs='01' " + metrics + "><use href='#glyph'/></svg>");
    bake();

    EXPECT_THAT(baked("fonts/digits.fnt"), HasSubstr("chars count=3\n"));  // with the space
    const std::string fnt = baked("fonts/title.fnt");
    EXPECT_THAT(fnt, HasSubstr("lineHeight=60 base=48"));
    EXPECT_THAT(fnt, HasSubstr("char id=" + toText(U'一')));
    EXPECT_THAT(fnt, Not(HasSubstr("char id=" + toText(U'二'))));
    EXPECT_THAT(baked("densities.txt"), HasSubstr("fonts/title.png 2\n"));

    std::smatch h;
    ASSERT_TRUE(std::regex_search(
        fnt, h,
        std::regex(
            R"(id=72 .* width=(\d+) height=(\d+) xoffset=(\d+) yoffset=(\d+) xadvance=(\d+))")));
    EXPECT_NEAR(std::stoi(h[4]) + std::stoi(h[2]), 48, 2);
    EXPECT_NEAR(std::stoi(h[3]) + std::stoi(h[1]), std::stoi(h[5]), 3);
}

}  // namespace
}  // namespace bake
