/*
 * Reads a table of sound groups, finds the group of a sound by matching its name against patterns,
 * and holds encoded files to that group's target. `levelled` corrects a file while it is being
 * made. `measure` then turns the file into three words of text, and `check` parses those words
 * again, so the two have to agree on their order and wording. The groups are filled in by the
 * constructor and only read afterwards.
 */
#include "sound/Mastering.h"

#include <cmath>
#include <cstdio>
#include <filesystem>

#include "loudness/SoundFile.h"
#include "sound/Effect.h"
#include "support/BakeError.h"
#include "support/Text.h"

namespace bake {
namespace {

// How the name of a table of effects ends; a group that names one has all the sounds in it.
constexpr char kTableEnding[] = ".txt";

// A loop is measured over this long at least, so that the meter's gate sees it whole.
constexpr double kLoopMeasuredFor = 3;

// `*` stands for any run of characters.
bool matches(std::string_view name, std::string_view pattern) {
    const size_t star = pattern.find('*');
    if (star == pattern.npos) return name == pattern;
    if (!name.starts_with(pattern.substr(0, star))) return false;
    const std::string_view rest = pattern.substr(star + 1);
    // Starts where the star stood and runs as far as the empty remainder, so that a star may match
    // nothing: for "wind*", `rest` is empty and only `at == name.size()` fits it.
    for (size_t at = star; at <= name.size(); ++at)
        if (matches(name.substr(at), rest)) return true;
    return false;
}

std::string figure(double value, const char* format = "%.1f") {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// Four decimals, since `check` compares these figures: a peak of -0.96 written as -1.0 would pass
// a limit of -1.
std::string exactly(double value) {
    return figure(value, "%.4f");
}

constexpr char kLoudestMoment[] = "momentary", kIntegrated[] = "integrated";

loudness::Sound roundsOf(const loudness::Sound& loop) {
    loudness::Sound rounds{{}, loop.channels, loop.rate};
    // Adds whole rounds only, so that every seam joins end to start: a loop of 1.2 s is measured
    // over three rounds, 3.6 s. An empty loop would never grow long enough, hence the second
    // condition.
    while (rounds.seconds() < kLoopMeasuredFor && !loop.samples.empty())
        rounds.samples.insert(rounds.samples.end(), loop.samples.begin(), loop.samples.end());
    return rounds;
}

}  // namespace

Mastering::Mastering(const fs::path& table) {
    // A row without a name goes on naming the sounds of the one above.
    for (const Row& row : readTable(table, 4)) {
        blame(row.place, [&] {
            if (!row.cells[0].empty())
                m_groups.push_back({row.cells[0], toNumber(row.cells[1]), row.cells[2], {}});
            else if (m_groups.empty() || !row.cells[1].empty() || !row.cells[2].empty())
                throw BakeError("a group needs its name and its target");
            std::vector<std::string>& patterns = m_groups.back().patterns;
            for (const std::string& sound : tokens(row.cells[3])) {
                if (!sound.ends_with(kTableEnding))
                    patterns.push_back(sound);
                else
                    for (std::string& name : Effect::namesIn(table.parent_path() / sound))
                        patterns.push_back(std::move(name));
            }
        });
    }
}

const Mastering::Group& Mastering::groupOf(const std::string& name) const {
    // The first match in table order wins, so a narrow pattern has to stand above a broad one that
    // also fits.
    for (const Group& group : m_groups) {
        for (const std::string& pattern : group.patterns)
            if (matches(name, pattern)) return group;
    }
    throw BakeError(name + " is in no group of groups.txt");
}

double Mastering::targetOf(const std::string& name) const {
    return groupOf(name).target;
}

const std::string& Mastering::mixOf(const std::string& name) const {
    return groupOf(name).mix;
}

double Mastering::loudnessOf(const loudness::Sound& sound, Kind kind) {
    if (kind == Kind::Loop) return loudness::measure(roundsOf(sound)).integrated;
    const loudness::Measure measure = loudness::measure(sound);
    return kind == Kind::Tune ? measure.integrated : measure.momentaryMax;
}

double Mastering::loudnessOf(const Signal& mono, Kind kind) {
    return loudnessOf(loudness::Sound{mono, 1, kSampleRate}, kind);
}

std::string Mastering::levelled(double target, Kind kind,
                                const std::function<std::string(double decibels)>& encode) {
    constexpr double kCloseEnough = 0.05;
    const std::string file = encode(0);
    // Measured from the decoded file: with a target of -20 and a result of -20.3, `encode` is
    // called again with 0.3. Both calls have to start from the same sound, as the second gain
    // replaces the first. An error that is not finite is no usable gain, and then the first file
    // stands.
    const double error = target - loudnessOf(loudness::decodeSound(file), kind);
    return std::abs(error) > kCloseEnough && std::isfinite(error) ? encode(error) : file;
}

std::string Mastering::measure(const std::string& file, Kind kind) {
    const loudness::Sound sound = loudness::decodeSound(file);
    const double peak = loudness::measure(sound).truePeak;
    return exactly(loudnessOf(sound, kind)) + " " + exactly(peak) + " " +
           (kind == Kind::OneOff ? kLoudestMoment : kIntegrated);
}

void Mastering::check(const std::string& path, const std::string& measured) const {
    const Group& group = groupOf(fs::path(path).stem().string());
    const std::vector<std::string> words = tokens(measured);
    if (words.size() != 3) throw BakeError("its loudness was not measured");
    const double level = std::stod(words[0]), peak = std::stod(words[1]);
    const char* how = words[2] == kLoudestMoment ? " at its loudest 0.4 s" : " integrated";
    // Written as a negation so that a level that is not a number fails too. With a target of -20,
    // -21.9 passes and -22.1 does not.
    if (!(std::abs(level - group.target) <= kLeeway))
        throw BakeError(figure(level) + " LUFS" + how + " is more than " + figure(kLeeway) +
                        " LU from the " + figure(group.target) + " of its group " + group.name);
    if (peak > kHighestPeak)
        throw BakeError("its true peak of " + figure(peak) + " dBTP is above " +
                        figure(kHighestPeak) + " dBTP");
}

}  // namespace bake
