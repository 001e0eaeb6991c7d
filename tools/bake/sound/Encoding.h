#pragma once

// Sound files: 16-bit mono WAV, and MP3.

#include <string>

#include "sound/Signal.h"

namespace bake {

std::string toWav(const Signal& signal);

// Takes the plain 44-byte header only, at any sample rate.
Signal fromWav(const std::string& bytes);

// Notes the exact length in the file, so that a decoder drops the padding and loops without a gap.
// Without a right channel the file is mono.
std::string toMp3(const Signal& left, const Signal& right = {});

}  // namespace bake
