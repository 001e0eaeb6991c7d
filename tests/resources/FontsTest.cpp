// What the baked fonts must be like at the size they are shown: the busiest hanzi the bosun says
// keep white between their strokes, where a heavier weight fills them into a blot.

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "art/Image.h"
#include "support/Text.h"

namespace {

namespace fs = std::filesystem;

const fs::path kResources = BAKED_RESOURCES;

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The glyph's picture, cut from the font's page.
bake::Image glyphOf(const std::string& font, char32_t character) {
    const std::string fnt = readFile(kResources / "fonts" / (font + ".fnt"));
    const std::regex line("char id=" + std::to_string(uint32_t(character)) +
                          R"( x=(\d+) y=(\d+) width=(\d+) height=(\d+))");
    std::smatch found;
    if (!std::regex_search(fnt, found, line)) return {};
    const bake::Image page = bake::Image::fromPng(readFile(kResources / "fonts" / (font + ".png")));
    return page.cut(
        {std::stoi(found[1]), std::stoi(found[2]), std::stoi(found[3]), std::stoi(found[4])});
}

// Of the glyph's box, the share that is left clear.
double clearShare(const bake::Image& glyph) {
    int clear = 0;
    for (int y = 0; y < glyph.height(); ++y) {
        for (int x = 0; x < glyph.width(); ++x) clear += glyph.at(x, y)[3] < 128;
    }
    return double(clear) / (glyph.width() * glyph.height());
}

// Filled in, 藏 kept a fifth of its box clear and 罐 hardly more; drawn open, each keeps near a
// third.
TEST(Fonts, TheBosunsBusiestHanziKeepWhiteBetweenTheirStrokes) {
    for (const std::string word : {"藏", "船", "罐"}) {
        const char32_t character = bake::codePoints(word).front();
        const bake::Image glyph = glyphOf("uifat", character);
        ASSERT_GT(glyph.width(), 0) << word;
        EXPECT_GT(clearShare(glyph), 0.28) << word;
    }
}

}  // namespace
