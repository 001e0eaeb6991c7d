#pragma once

// The work that the baker leaves to other programs: espeak-ng speaks, abc2midi reads tunes.

#include <string>

#include "sound/Score.h"
#include "sound/Signal.h"
#include "support/Files.h"

namespace bake {

// `pitch` is 0 to 99, `pace` is words a minute.
Signal speak(const std::string& words, const std::string& voice, int pitch, int pace);

// Throws for warnings too: a bar of the wrong length would pull the voices apart.
Score readTune(const fs::path& abcFile);

}  // namespace bake
