#pragma once

// The game's three typefaces. They are the only ones the baker sees, so a bake comes out the same
// whatever else is installed.

#include <string>

#include "support/Files.h"

namespace bake {

inline constexpr char kLatinFamily[] = "Cherry Bomb";
inline constexpr char kChineseFamily[] = "Smiley Sans";
inline constexpr char kPlainFamily[] = "WenQuanYi Micro Hei";

// Call before any text is laid out or drawn; again is harmless.
void useTypefaces();

// Throws when none of the three has one of the text's characters.
void requireGlyphs(const std::string& text);

// The lettering's files, and the plain one for what they lack.
fs::path latinFontFile();
fs::path chineseFontFile();
fs::path plainFontFile();

}  // namespace bake
