#pragma once

#include "sound/Score.h"
#include "sound/Signal.h"

namespace bake {

enum class Hall { Dry, Resonant };

// Plays a score on the General MIDI instrument bank, and lets the last notes ring out.
Stereo play(Score score, Hall hall);

}  // namespace bake
