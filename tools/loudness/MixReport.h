// What a recording of the game's mix says about its cues, its repeats and its ambience, read from
// its parts and from the list of the effects that began, which the game's recorder writes beside
// it (NAME-onsets.txt; see docs/driver.md).
//
// A cue's margin is how far it stands above the bed (the music and every effect but the cues) in
// the third-octave band where the cue is loudest, over its loudest tenth of a second. The cue's
// own level comes from its file at the gain it was played with, so that cues sounding together do
// not lend each other loudness.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace loudness {

struct Onset {
    double seconds;
    std::string kind;
    double rate;
    double decibels;
    std::string sound;
};

/// Throws `std::runtime_error` for a line it cannot read.
std::vector<Onset> readOnsets(const std::filesystem::path& file);

/// For NAME.wav with its parts and onsets beside it; the sounds' files are found below
/// `resources`.
void reportMix(const std::filesystem::path& recording, const std::filesystem::path& resources,
               std::ostream& out);

}  // namespace loudness
