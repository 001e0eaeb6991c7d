/*
 * Loads the three font files once into a Fontconfig configuration of their own and makes it the
 * current one, then looks up in it whether a character can be drawn.
 */
#include "svg/Typefaces.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <span>

#include "support/BakeError.h"
#include "support/Text.h"

namespace bake {
namespace {

std::span<FcPattern* const> typefaces() {
    static const FcFontSet* const fonts = [] {
        // Starts empty: the system's fonts are not loaded into it.
        FcConfig* config = FcConfigCreate();
        for (const char* file : {LATIN_FONT, CHINESE_FONT, PLAIN_FONT}) {
            if (!FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(file)))
                throw BakeError(file, "is not a font");
        }
        FcConfigSetCurrent(config);
        return FcConfigGetFonts(config, FcSetApplication);
    }();
    return {fonts->fonts, size_t(fonts->nfont)};
}

bool hasGlyph(char32_t character) {
    return std::ranges::any_of(typefaces(), [&](const FcPattern* typeface) {
        // Will point into the typeface's own data, so it is not released here.
        FcCharSet* characters = nullptr;
        FcPatternGetCharSet(typeface, FC_CHARSET, 0, &characters);
        return FcCharSetHasChar(characters, character);
    });
}

}  // namespace

void useTypefaces() {
    typefaces();
}

void requireGlyphs(const std::string& text) {
    for (const char32_t character : codePoints(text)) {
        // Spaces and control characters such as line breaks need no glyph.
        if (character > U' ' && !hasGlyph(character))
            throw BakeError("no font has a glyph for \"" + toUtf8(character) + "\"");
    }
}

fs::path latinFontFile() {
    return LATIN_FONT;
}

fs::path chineseFontFile() {
    return CHINESE_FONT;
}

fs::path plainFontFile() {
    return PLAIN_FONT;
}

}  // namespace bake
