#pragma once

// Sound files: 16-bit mono WAV for effects, MP3 for music.

#include <string>

#include "sound/Signal.h"

namespace bake {

std::string toWav(const Signal& signal);

// Takes the plain 44-byte header only, at any sample rate.
Signal fromWav(const std::string& bytes);

// Notes the exact length in the file, so that a decoder drops the padding and loops without a gap.
std::string toMp3(const Stereo& sound);

}  // namespace bake
