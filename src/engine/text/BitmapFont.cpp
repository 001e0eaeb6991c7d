#include "engine/text/BitmapFont.h"

#include "engine/base/Log.h"
#include "engine/drawing/TextureCache.h"
#include "engine/files/Files.h"

namespace engine {
namespace {

/// No line height, offset, advance or kerning of a font of ours comes near this many pixels. A
/// number beyond it is damage, and would size labels (and the boxes round them) beyond all reason.
constexpr int kLargestMetric = 1024;

/// What follows the marker; empty when the text lacks it.
std::string_view after(std::string_view text, std::string_view marker) {
    const std::size_t at = text.find(marker);
    return at == text.npos ? std::string_view{} : text.substr(at + marker.size());
}

bool isWithin(int value, int least, int most) {
    return value >= least && value <= most;
}

bool isMetric(int value) {
    return isWithin(value, -kLargestMetric, kLargestMetric);
}

}  // namespace

BitmapFont::BitmapFont(const std::string& path) {
    const std::string file = readFile(path).value_or("");
    const std::string pageName(split(after(file, " file=\""), '"').front());
    if (pageName.empty()) {
        reportMissing("font", path);
        return;
    }
    const TexturePtr page = textures().load(pathBeside(path, pageName));
    if (!page) return;

    bool sound = true;
    for (const std::string_view line : split(file, '\n')) sound = sound && readMetrics(line, page);
    if (sound && m_lineHeight > 0) return;
    // A font that is partly read would be worse than none: it is thrown away whole.
    m_glyphs.clear();
    m_kernings.clear();
    m_lineHeight = 0;
    reportMissing("font", path);
}

bool BitmapFont::readMetrics(std::string_view line, const TexturePtr& page) {
    const auto number = [&](const char* key) {
        return leadingInt(after(line, concat(' ', key, '=')));
    };
    const auto units = [&](int pixels) { return pixels / page->density(); };
    // The page is the picture. A file that gives its size must give the picture's.
    const PixelSize pageSize = page->pixelSize();
    const auto isPageSide = [&](const char* key, int side) {
        const int given = number(key);
        return given == 0 || given == side;
    };
    if (line.starts_with("common ")) {
        const int lineHeight = number("lineHeight");
        if (!isWithin(lineHeight, 1, kLargestMetric)) return false;
        if (!isWithin(number("base"), 0, lineHeight)) return false;
        if (!isPageSide("scaleW", pageSize.width) || !isPageSide("scaleH", pageSize.height))
            return false;
        m_lineHeight = units(lineHeight);
    } else if (line.starts_with("kerning ")) {
        const int amount = number("amount");
        if (!isMetric(amount)) return false;
        m_kernings[{number("first"), number("second")}] = units(amount);
    } else if (line.starts_with("char ")) {
        const int x = number("x");
        const int y = number("y");
        const int width = number("width");
        const int height = number("height");
        if (!isWithin(x, 0, pageSize.width) || !isWithin(width, 0, pageSize.width - x) ||
            !isWithin(y, 0, pageSize.height) || !isWithin(height, 0, pageSize.height - y))
            return false;
        const int xOffset = number("xoffset");
        const int yOffset = number("yoffset");
        const int advance = number("xadvance");
        if (!isMetric(xOffset) || !isMetric(yOffset) || !isMetric(advance)) return false;

        const Size size{units(width), units(height)};
        m_glyphs[number("id")] = {{.texture = page,
                                   .place = {{units(xOffset), -units(yOffset) - size.height}, size},
                                   .pixels = {x, y, width, height}},
                                  units(advance)};
    }
    return true;
}

const BitmapFont::Glyph* BitmapFont::glyph(char32_t character) const {
    const auto found = m_glyphs.find(character);
    return found == m_glyphs.end() ? nullptr : &found->second;
}

float BitmapFont::kerning(char32_t first, char32_t second) const {
    const auto found = m_kernings.find({first, second});
    return found == m_kernings.end() ? 0 : found->second;
}

}  // namespace engine
