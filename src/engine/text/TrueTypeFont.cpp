#include "engine/text/TrueTypeFont.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/files/FileCache.h"
#include "engine/files/Files.h"

namespace engine {
namespace {

constexpr int kMeasuringSize = 128;
constexpr Size kStandInCharacter{0.5f, 1.2f};

bool mayBreakBetween(char32_t before, char32_t after) {
    constexpr char32_t kFirstIdeograph = 0x2E80;
    constexpr std::u32string_view kNeverStartsLine = U"，。！？、：；）”…,.!?:;)";
    if (before == ' ' || after == ' ') return true;
    return std::max(before, after) >= kFirstIdeograph &&
           kNeverStartsLine.find(after) == kNeverStartsLine.npos;
}

TTF_Font* openFace(const std::string& path) {
    TTF_Font* face = TTF_OpenFont(fullPath(path).c_str(), kMeasuringSize);
    // Hinting would make the drawn width differ from the measured one.
    if (face) TTF_SetFontHinting(face, TTF_HINTING_NONE);
    return face;
}

}  // namespace

/// Changing a face's size empties its glyph cache, so the one that measures keeps its size.
struct TrueTypeFont::Faces {
    TTF_Font* measuring;
    TTF_Font* drawing;
};

std::shared_ptr<TrueTypeFont> TrueTypeFont::named(const std::string& name) {
    const bool known = name.ends_with(".ttf") && fileExists(name);
    return loadOnce<TrueTypeFont>(known ? name : "fonts/default.ttf");
}

TrueTypeFont::TrueTypeFont(const std::string& path) {
    TTF_Init();
    m_faces = std::make_unique<Faces>(openFace(path), openFace(path));
    if (!m_faces->measuring) reportMissing("font", path);
}

TrueTypeFont::~TrueTypeFont() {
    TTF_CloseFont(m_faces->measuring);
    TTF_CloseFont(m_faces->drawing);
    TTF_Quit();
}

float TrueTypeFont::lineHeight() const {
    if (!m_faces->measuring) return kStandInCharacter.height;
    return static_cast<float>(TTF_FontHeight(m_faces->measuring)) / kMeasuringSize;
}

bool TrueTypeFont::canDraw(char32_t character) const {
    return !m_faces->measuring || TTF_GlyphIsProvided32(m_faces->measuring, character);
}

float TrueTypeFont::widthOf(std::u32string_view text) const {
    if (!m_faces->measuring) return kStandInCharacter.width * text.size();
    int width = 0;
    TTF_SizeUTF8(m_faces->measuring, encodeUtf8(text).c_str(), &width, nullptr);
    return static_cast<float>(width) / kMeasuringSize;
}

std::vector<std::u32string> TrueTypeFont::wrap(std::u32string_view text, float width) const {
    std::vector<std::u32string> lines;
    while (text.size() > 1 && widthOf(text) > width) {
        std::size_t fitting = 1;
        while (widthOf(text.substr(0, fitting + 1)) <= width) ++fitting;
        std::size_t length = fitting;
        while (length > 0 && !mayBreakBetween(text[length - 1], text[length])) --length;
        if (length == 0) length = fitting;

        const std::u32string_view line = text.substr(0, length);
        lines.emplace_back(line.substr(0, line.find_last_not_of(' ') + 1));
        text.remove_prefix(std::min(text.find_first_not_of(' ', length), text.size()));
    }
    if (!text.empty() || lines.empty()) lines.emplace_back(text);
    return lines;
}

void TrueTypeFont::draw(const Line& line, int pixelSize, Image& image) {
    if (!m_faces->drawing) return;
    TTF_SetFontSize(m_faces->drawing, pixelSize);
    // The shaded mode gives one byte of coverage a pixel.
    SDL_Surface* coverage = TTF_RenderUTF8_Shaded(m_faces->drawing, encodeUtf8(line.text).c_str(),
                                                  {255, 255, 255, 255}, {0, 0, 0, 255});
    if (!coverage) return;
    const int left = std::lround(line.corner.x * pixelSize);
    const int top = std::lround(line.corner.y * pixelSize);
    for (int y = std::max(0, -top); y < std::min(coverage->h, image.size.height - top); ++y) {
        const auto* row = static_cast<const std::uint8_t*>(coverage->pixels) + y * coverage->pitch;
        for (int x = std::max(0, -left); x < std::min(coverage->w, image.size.width - left); ++x) {
            if (row[x] > 0) image.at(left + x, top + y) = {row[x], row[x], row[x], row[x]};
        }
    }
    SDL_FreeSurface(coverage);
}

}  // namespace engine
