#pragma once

// Text that the game lays out as it runs is drawn by a chain of font files, each character by the
// first file that has it. A file later in the chain is never asked for what an earlier one draws,
// so its glyphs for those characters are cut out, and the faces of a collection that the game does
// not open with it.

#include <string>

#include "support/Files.h"

namespace bake {

// The first face of `file`, without the characters that the first face of `earlier` has but the
// space.
std::string fontAfter(const fs::path& earlier, const fs::path& file);

}  // namespace bake
