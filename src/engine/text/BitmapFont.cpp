#include "engine/text/BitmapFont.h"

#include "engine/base/Log.h"
#include "engine/drawing/TextureCache.h"
#include "engine/files/Files.h"

namespace engine {
namespace {

/// What follows the marker; empty when the text lacks it.
std::string_view after(std::string_view text, std::string_view marker) {
    const std::size_t at = text.find(marker);
    return at == text.npos ? std::string_view{} : text.substr(at + marker.size());
}

}  // namespace

BitmapFont::BitmapFont(const std::string& path) {
    const std::string file = readFile(path).value_or("");
    const std::string pageName(split(after(file, " file=\""), '"').front());
    if (pageName.empty()) {
        reportMissing("font", path);
    } else if (const TexturePtr page = textures().load(pathBeside(path, pageName))) {
        for (const std::string_view line : split(file, '\n')) readMetrics(line, page);
    }
}

void BitmapFont::readMetrics(std::string_view line, const TexturePtr& page) {
    const auto number = [&](const char* key) {
        return leadingInt(after(line, concat(' ', key, '=')));
    };
    const auto units = [&](const char* key) { return number(key) / page->density(); };
    if (line.starts_with("common ")) {
        m_lineHeight = units("lineHeight");
    } else if (line.starts_with("kerning ")) {
        m_kernings[{number("first"), number("second")}] = units("amount");
    } else if (line.starts_with("char ")) {
        const Size size{units("width"), units("height")};
        m_glyphs[number("id")] = {
            {.texture = page,
             .place = {{units("xoffset"), -units("yoffset") - size.height}, size},
             .pixels = {number("x"), number("y"), number("width"), number("height")}},
            units("xadvance")};
    }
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
