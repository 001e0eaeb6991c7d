#include "engine/text/TrueTypeFont.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/files/FileCache.h"
#include "engine/files/Files.h"
#include "engine/text/Wrapping.h"

namespace engine {
namespace {

// Measures come in whole pixels at this size and are divided by it: 64 pixels are half an em.
constexpr int kMeasuringSize = 128;
constexpr char kLatinLettering[] = "fonts/default-latin.otf";
constexpr char kHanziLettering[] = "fonts/default-hanzi.ttf";
// A key for `loadOnce`, not a path that is opened: the same chain of files is loaded plain and
// emboldened, and each needs a key of its own.
constexpr char kEvenWeightKey[] = "fonts/default.ttf (even weight)";
// In ems: ten characters without a font measure 5 wide and 1.2 high.
constexpr Size kStandInCharacter{0.5f, 1.2f};

TTF_Font* openFace(const std::string& path, bool bold) {
    TTF_Font* face = TTF_OpenFont(fullPath(path).c_str(), kMeasuringSize);
    if (!face) return nullptr;
    // Hinting would make the drawn width differ from the measured one.
    TTF_SetFontHinting(face, TTF_HINTING_NONE);
    // The measuring face too, so that the widths still agree.
    if (bold) TTF_SetFontStyle(face, TTF_STYLE_BOLD);
    return face;
}

}  // namespace

/// Changing a face's size empties its glyph cache, so the one that measures keeps its size.
struct TrueTypeFont::Face {
    TTF_Font* measuring;
    TTF_Font* drawing;
};

std::shared_ptr<TrueTypeFont> TrueTypeFont::named(const std::string& name) {
    if (name.ends_with(".ttf") && fileExists(name)) {
        return loadOnce<TrueTypeFont>(name, std::vector{name});
    }
    std::vector<std::string> chain;
    for (const char* lettering : {kLatinLettering, kHanziLettering}) {
        if (fileExists(lettering)) chain.emplace_back(lettering);
    }
    // Added last and without a check, so that the lettering files are asked first and the chain is
    // not empty. If it cannot be opened, the constructor reports it and goes on.
    chain.emplace_back("fonts/default.ttf");
    if (name == kEvenWeight) {
        return loadOnce<TrueTypeFont>(kEvenWeightKey, chain,
                                      std::vector<std::string>{kHanziLettering});
    }
    return loadOnce<TrueTypeFont>("fonts/default.ttf", chain);
}

TrueTypeFont::TrueTypeFont(const std::vector<std::string>& paths,
                           const std::vector<std::string>& emboldened) {
    // SDL_ttf counts these calls, and the destructor's `TTF_Quit` answers this one, so one font's
    // end does not shut the library down for another.
    TTF_Init();
    for (const std::string& path : paths) {
        const bool bold = std::ranges::find(emboldened, path) != emboldened.end();
        auto face = std::make_unique<Face>(openFace(path, bold), openFace(path, bold));
        if (!face->measuring || !face->drawing) {
            reportMissing("font", path);
            TTF_CloseFont(face->measuring);
            TTF_CloseFont(face->drawing);
            continue;
        }
        m_faces.push_back(std::move(face));
    }
}

TrueTypeFont::~TrueTypeFont() {
    // The faces have to be closed before `TTF_Quit`, which may free what they rest on.
    for (const auto& face : m_faces) {
        TTF_CloseFont(face->measuring);
        TTF_CloseFont(face->drawing);
    }
    TTF_Quit();
}

bool TrueTypeFont::canDraw(char32_t character) const {
    return m_faces.empty() || std::ranges::any_of(m_faces, [&](const auto& face) {
               return TTF_GlyphIsProvided32(face->measuring, character);
           });
}

// Needs at least one face, as it reads the front one; `widthOf` and `draw` return early without
// any.
std::vector<TrueTypeFont::Run> TrueTypeFont::runsOf(std::u32string_view text) const {
    std::vector<Run> runs;
    for (const char32_t character : text) {
        // Stays the choice when no face has the character, which then shows as the first face's
        // missing glyph.
        const Face* face = m_faces.front().get();
        // A space at the very start has no run to join and is looked up like other characters.
        if (character == U' ' && !runs.empty()) {
            face = runs.back().face;
        } else {
            for (const auto& candidate : m_faces) {
                if (TTF_GlyphIsProvided32(candidate->measuring, character)) {
                    face = candidate.get();
                    break;
                }
            }
        }
        if (runs.empty() || runs.back().face != face) runs.push_back({face, {}});
        runs.back().text += character;
    }
    return runs;
}

/// The highest of the files' ascents, so that the runs of every file share one baseline.
float TrueTypeFont::ascent() const {
    int ascent = 0;
    for (const auto& face : m_faces) ascent = std::max(ascent, TTF_FontAscent(face->measuring));
    return static_cast<float>(ascent) / kMeasuringSize;
}

// SDL_ttf gives the descent as a negative number, hence the subtraction: an ascent of 100 and a
// descent of -28 make 128 pixels, or 1 em. The two extremes may come from different files.
float TrueTypeFont::lineHeight() const {
    if (m_faces.empty()) return kStandInCharacter.height;
    int descent = 0;
    for (const auto& face : m_faces) descent = std::min(descent, TTF_FontDescent(face->measuring));
    return ascent() - static_cast<float>(descent) / kMeasuringSize;
}

float TrueTypeFont::widthOf(std::u32string_view text) const {
    if (m_faces.empty()) return kStandInCharacter.width * text.size();
    int total = 0;
    for (const Run& run : runsOf(text)) {
        int width = 0;
        TTF_SizeUTF8(run.face->measuring, encodeUtf8(run.text).c_str(), &width, nullptr);
        total += width;
    }
    return static_cast<float>(total) / kMeasuringSize;
}

std::vector<std::u32string> TrueTypeFont::wrap(std::u32string_view text, float width) const {
    return wrapText(text, width, [this](std::u32string_view piece) { return widthOf(piece); });
}

void TrueTypeFont::draw(const Line& line, int pixelSize, Image& image) {
    if (m_faces.empty()) return;
    const float baseline = line.corner.y + ascent();
    float pen = line.corner.x;
    for (const Run& run : runsOf(line.text)) {
        TTF_Font* face = run.face->drawing;
        // Resizes the drawing face alone; the measuring one must stay at `kMeasuringSize`, by
        // which its results are divided.
        TTF_SetFontSize(face, pixelSize);
        const std::string text = encodeUtf8(run.text);
        // The shaded mode gives one byte of coverage a pixel.
        SDL_Surface* coverage =
            TTF_RenderUTF8_Shaded(face, text.c_str(), {255, 255, 255, 255}, {0, 0, 0, 255});
        const int left = std::lround(pen * pixelSize);
        // Moves on before the check for a failed surface, so that later runs keep their places
        // even when this one cannot be drawn.
        pen += widthOf(run.text);
        if (!coverage) continue;
        // A surface begins one ascent above its baseline. With the shared baseline at 18 pixels
        // and this face's ascent at 15, it starts at row 3.
        const int top = std::lround(baseline * pixelSize) - TTF_FontAscent(face);
        // Both loops keep to the part that lies inside the image: a `top` of -3 starts at the
        // surface's row 3, and a `left` of 90 in an image 100 wide stops after column 9.
        for (int y = std::max(0, -top); y < std::min(coverage->h, image.size.height - top); ++y) {
            const auto* row =
                static_cast<const std::uint8_t*>(coverage->pixels) + y * coverage->pitch;
            for (int x = std::max(0, -left); x < std::min(coverage->w, image.size.width - left);
                 ++x) {
                // Bare pixels are skipped, so that the surface's empty background does not wipe
                // out a neighbouring run it overlaps. Coverage in all four channels is white with
                // its colour already multiplied by alpha.
                if (row[x] > 0) image.at(left + x, top + y) = {row[x], row[x], row[x], row[x]};
            }
        }
        SDL_FreeSurface(coverage);
    }
}

}  // namespace engine
