#pragma once

#include <functional>
#include <string>
#include <vector>

#include "loudness/Meter.h"
#include "sound/Signal.h"
#include "support/Files.h"

namespace bake {

// The loudness that each group of sounds is mastered to, from assets/sound/groups.txt, with the
// kind the mixer plays it as, and the check of every baked file against it. A group names its
// sounds, or a table of effects beside groups.txt for all the sounds in it. A tune and a loop are
// measured by their integrated loudness, a loop over several rounds; a one-off sound, which is
// often shorter than the meter's gate, by its loudest 0.4 s (the momentary maximum). Effects are
// mono and count as played on both speakers.
class Mastering {
public:
    static constexpr double kLeeway = 2;        // LU either side of the target
    static constexpr double kHighestPeak = -1;  // dBTP

    enum class Kind { Tune, Loop, OneOff };

    explicit Mastering(const fs::path& table);

    // Throws if no group names the sound, by its file's name without the extension.
    double targetOf(const std::string& name) const;
    // How the game's mixer treats the sound, as the game names its kinds; empty for plainly.
    const std::string& mixOf(const std::string& name) const;

    // In LUFS.
    static double loudnessOf(const loudness::Sound& sound, Kind kind);
    static double loudnessOf(const Signal& mono, Kind kind);

    // Encoding loses a little loudness, more from some sounds than from others, so the file is
    // measured and made again with the difference made good. `encode` makes the file with its
    // sound amplified by that many decibels.
    static std::string levelled(double target, Kind kind,
                                const std::function<std::string(double decibels)>& encode);

    // The figures that the check compares, kept in the cache beside the baked file.
    static std::string measure(const std::string& file, Kind kind);
    // Throws a one-line `BakeError` if the file is off its group's target or peaks too high.
    void check(const std::string& path, const std::string& measured) const;

private:
    struct Group {
        std::string name;
        double target;
        std::string mix;
        std::vector<std::string> patterns;
    };

    const Group& groupOf(const std::string& name) const;

    std::vector<Group> m_groups;
};

}  // namespace bake
