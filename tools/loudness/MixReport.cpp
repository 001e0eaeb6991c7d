/*
 * Judges a recorded mix from the separate tracks and the list of onsets that lie beside it, and
 * writes the findings as text. Three reports share that list: how far each cue stands above the
 * sound around it, how often repeated effects match exactly, and how loud the effects stay under
 * the music once the ambience has begun. Cues are compared by spectrum, band by band, with a
 * Fourier transform of equal windows; the ambience is judged by the loudness meter. Input that
 * cannot be read ends the report with an exception.
 */
#include "loudness/MixReport.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <fstream>
#include <map>
#include <numbers>
#include <regex>
#include <set>
#include <sstream>
#include <stdexcept>
#include <tuple>

#include "loudness/Meter.h"
#include "loudness/SoundFile.h"

namespace loudness {
namespace {

namespace fs = std::filesystem;

// A window of about 93 ms at 44.1 kHz, for the spectra.
constexpr int kWindow = 4096;
// A quarter of the window, so that neighbouring windows share three quarters of their samples.
constexpr int kHop = 1024;
// The third-octave bands from 100 Hz to 16 kHz, by their steps from 1 kHz.
constexpr int kLowestBand = -10, kHighestBand = 12;
// A cue counts as clear when the median of its plays reaches this.
constexpr double kClear = 3;  // dB, what a cue should stand above the bed
// The stretch in which repeats are counted, as the ear would catch one sample over and over.
constexpr double kRepeatSpan = 8;
// The quietest stretches of the effects: this share of their short-term readings lies below.
constexpr double kQuietShare = 0.1;

using Spectrum = std::vector<double>;

// A fast Fourier transform in place. The number of values must be a power of two, as kWindow is,
// since each pass joins halves of equal length.
void transform(std::vector<std::complex<double>>& values) {
    const std::size_t count = values.size();
    // Puts the values in the order of their reversed bits, with j counting up from the top bit.
    // Among 8 values, 1 changes places with 4 and 3 with 6.
    for (std::size_t i = 1, j = 0; i < count; ++i) {
        std::size_t bit = count >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        // Swaps each pair once; without the test the second visit would undo the first.
        if (i < j) std::swap(values[i], values[j]);
    }
    // Joins transforms of half the length into whole ones, from pairs up to the full count.
    for (std::size_t length = 2; length <= count; length <<= 1) {
        const std::complex<double> turn = std::polar(1.0, -2 * std::numbers::pi / double(length));
        for (std::size_t start = 0; start < count; start += length) {
            std::complex<double> w = 1;
            for (std::size_t k = 0; k < length / 2; ++k, w *= turn) {
                const auto even = values[start + k], odd = values[start + k + length / 2] * w;
                values[start + k] = even + odd;
                values[start + k + length / 2] = even - odd;
            }
        }
    }
}

double centreOf(int band) {
    // Three steps make an octave: band 3 is at 2000 Hz, band -10 at about 99 Hz and band 12 at
    // 16000 Hz.
    return 1000 * std::exp2(band / 3.0);
}

/// The energy in each band of `kWindow` samples from `at` on, under a Hann window.
Spectrum bandsOf(const std::vector<float>& mono, std::size_t at, int rate) {
    std::vector<std::complex<double>> values(kWindow);
    for (int i = 0; i < kWindow; ++i) {
        const double hann = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * i / kWindow);
        // A window that runs past the end is filled up with zeros.
        values[i] = at + i < mono.size() ? mono[at + i] * hann : 0;
    }
    transform(values);
    Spectrum bands;
    for (int band = kLowestBand; band <= kHighestBand; ++band) {
        // The edges lie a sixth of an octave to either side, so that each band ends where the next
        // begins. The band at 1000 Hz runs from about 891 to 1122 Hz.
        const double low = centreOf(band) * std::exp2(-1 / 6.0);
        const double high = centreOf(band) * std::exp2(1 / 6.0);
        double energy = 0;
        // The upper edge is left out, so no bin counts in two bands. At 44.1 kHz the band at 1000
        // Hz takes bins 83 to 104. The sums are not scaled, and mean something only against others
        // from the same window.
        for (int bin = int(std::ceil(low * kWindow / rate)); bin < high * kWindow / rate; ++bin)
            energy += std::norm(values[bin]);
        bands.push_back(energy);
    }
    return bands;
}

// The mean of the channels, so 0.5 on the left and 0.1 on the right give 0.3.
std::vector<float> monoOf(const Sound& sound) {
    std::vector<float> mono(sound.frames());
    for (std::size_t i = 0; i < mono.size(); ++i) {
        for (int channel = 0; channel < sound.channels; ++channel)
            mono[i] += sound.samples[i * sound.channels + channel] / float(sound.channels);
    }
    return mono;
}

// For out/take.wav, the name music and the extension .wav this is out/take-music.wav.
fs::path part(const fs::path& recording, const std::string& name, const char* extension) {
    return recording.parent_path() / (recording.stem().string() + "-" + name + extension);
}

std::string figure(double value) {
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", value);
    // What is not a number fails the comparison too and prints as -inf; that is how the value of
    // an empty list shows.
    return std::isfinite(value) ? text : value > 0 ? "inf" : "-inf";
}

/// The value below which `share` of them lie.
double below(std::vector<double> values, double share) {
    // There is no value to pick, and an index into an empty list would be out of bounds.
    if (values.empty()) return NAN;
    std::ranges::sort(values);
    // Of 10 values a share of 0.5 picks the sixth smallest and 0.1 the second. A share of 0 gives
    // the smallest, and the limit keeps a share of 1 inside the list.
    return values[std::min(values.size() - 1, std::size_t(share * double(values.size())))];
}

/// Takes of one sound share a name but for a number at its end.
std::string familyOf(const std::string& sound) {
    // Both hit_1.wav and hit_02.wav become hit, while hit2.wav stays hit2 for want of the
    // underscore.
    static const std::regex take("_[0-9]+$");
    return std::regex_replace(fs::path(sound).stem().string(), take, "");
}

/// A cue's file: its loudest window and the bands there.
struct Loudest {
    // In frames of the cue's own file, before any change of playing rate.
    std::size_t at = 0;
    Spectrum bands;
};

Loudest loudestOf(const Sound& sound) {
    const std::vector<float> mono = monoOf(sound);
    Loudest loudest;
    // Below any energy, so that the first window is taken even from a silent file.
    double most = -1;
    // The first window is measured even if the file is shorter than it. Later ones must fit whole:
    // 5000 frames give only the window at 0, as the next would end at 5120.
    for (std::size_t at = 0; at == 0 || at + kWindow <= mono.size(); at += kHop) {
        double energy = 0;
        for (std::size_t i = at; i < std::min(mono.size(), at + kWindow); ++i)
            energy += double(mono[i]) * mono[i];
        if (energy > most) most = energy, loudest.at = at;
    }
    loudest.bands = bandsOf(mono, loudest.at, sound.rate);
    return loudest;
}

void reportCues(const std::vector<Onset>& onsets, const fs::path& recording,
                const fs::path& resources, std::ostream& out) {
    const Sound music = readSound(part(recording, "music", ".wav"));
    const Sound effects = readSound(part(recording, "effects", ".wav"));
    const Sound cues = readSound(part(recording, "cues", ".wav"));
    // The bed, and the two parts of it: the music, and the effects that are not cues.
    const std::vector<float> tune = monoOf(music);
    // Both start as copies and are finished in the loop below, where the cues are taken out of the
    // effects and what remains is laid over the music.
    std::vector<float> rest = monoOf(effects), bed = tune;
    const std::vector<float> allCues = monoOf(cues);
    for (std::size_t i = 0; i < rest.size() && i < bed.size(); ++i) {
        rest[i] -= allCues[i];
        bed[i] += rest[i];
    }

    // Each file is read and analysed at its first play and looked up from then on.
    std::map<std::string, Loudest> files;
    std::map<std::string, std::vector<double>> margins, overMusic, overRest;
    std::map<std::string, int> bandOf;
    for (const Onset& onset : onsets) {
        if (onset.kind != "cue" && onset.kind != "voice") continue;
        auto found = files.find(onset.sound);
        if (found == files.end())
            found = files.emplace(onset.sound, loudestOf(readSound(resources / onset.sound))).first;
        const Loudest& cue = found->second;
        const auto loudestBand = std::ranges::max_element(cue.bands) - cue.bands.begin();
        // Divided by 10 and not 20, because it scales an energy: -6 dB gives about 0.25.
        const double gain = std::pow(10.0, onset.decibels / 10);
        // Where the cue's loudest window falls in the mix. A faster rate gets there sooner: an
        // onset at 2 s, a window at 2048 and a rate of 2 make 88200 + 1024 = frame 89224 at 44.1
        // kHz.
        const auto at =
            std::size_t((onset.seconds + double(cue.at) / onset.rate / music.rate) * music.rate);
        // A play whose loudest window is cut off by the end of the recording is left out.
        if (at + kWindow > bed.size()) continue;
        const double energy = cue.bands[loudestBand] * gain;
        const std::string family = familyOf(onset.sound);
        using Part =
            std::pair<std::map<std::string, std::vector<double>>*, const std::vector<float>*>;
        // The same cue energy is held against the bed and against each of its two parts. Four
        // times the energy makes about 6 dB, and a part that is silent in that band makes
        // infinity.
        for (const auto& [parts, signal] :
             {Part{&margins, &bed}, Part{&overMusic, &tune}, Part{&overRest, &rest}})
            (*parts)[family].push_back(
                10 * std::log10(energy / bandsOf(*signal, at, music.rate)[loudestBand]));
        // The takes of a family share one entry, so the band printed is that of the last play
        // counted.
        bandOf[family] = int(loudestBand) + kLowestBand;
    }
    out << "cues over the bed in their loudest third-octave band, dB (" << kClear
        << " wanted): median, worst tenth, plays, band; median over the music alone and over the "
           "other effects alone\n";
    int clear = 0;
    for (const auto& [family, values] : margins) {
        char line[160];
        std::snprintf(line, sizeof line, "  %-20s %6s %6s %5zu %6.0f Hz %6s %6s\n", family.c_str(),
                      figure(below(values, 0.5)).c_str(), figure(below(values, 0.1)).c_str(),
                      values.size(), centreOf(bandOf[family]),
                      figure(below(overMusic[family], 0.5)).c_str(),
                      figure(below(overRest[family], 0.5)).c_str());
        out << line;
        // Adds 1 for each family that reaches the mark.
        clear += below(values, 0.5) >= kClear;
    }
    out << "  " << clear << " of " << margins.size() << " cues clear by their median\n";
}

void reportRepeats(const std::vector<Onset>& onsets, std::ostream& out) {
    std::vector<const Onset*> repeats;
    for (const Onset& onset : onsets)
        if (onset.kind == "repeat") repeats.push_back(&onset);
    // The busiest stretch, and how many of its plays match an earlier one of it to the sample.
    std::size_t most = 0, first = 0;
    // Both ends of the stretch only move forward, which needs the onsets in order of time. Plays
    // at 0, 3, 7 and 9 s give 3 from 0 on and again 3 from 3 on, and the earlier stretch is kept.
    for (std::size_t begin = 0, end = 0; begin < repeats.size(); ++begin) {
        while (end < repeats.size() &&
               repeats[end]->seconds < repeats[begin]->seconds + kRepeatSpan)
            ++end;
        if (end - begin > most) most = end - begin, first = begin;
    }
    std::set<std::tuple<std::string, double, double>> heard;
    int identical = 0;
    for (std::size_t i = first; i < first + most; ++i) {
        const Onset& onset = *repeats[i];
        // Inserting fails when the same three values are there already, so three equal plays count
        // as 2.
        identical += !heard.emplace(onset.sound, onset.rate, onset.decibels).second;
    }
    out << "repeats: " << repeats.size() << " plays; the busiest " << kRepeatSpan << " s hold "
        << most << ", of which " << identical
        << " are identical to an earlier one (the same file, rate and gain)\n";
}

void reportAmbience(const std::vector<Onset>& onsets, const fs::path& recording,
                    std::ostream& out) {
    const auto ambience = std::ranges::find(onsets, "ambience", &Onset::kind);
    // Without ambience this part of the report is left out.
    if (ambience == onsets.end()) return;
    // Takes its own copy of the sound, which it cuts to begin with the ambience.
    const auto from = [&](Sound sound) {
        // Whole frames first and channels after, so that the cut never falls inside a frame and
        // swaps the channels. In stereo at 44.1 kHz, 2.5 s are 110250 frames or 220500 samples.
        const std::size_t skip = std::size_t(ambience->seconds * sound.rate) * sound.channels;
        sound.samples.erase(sound.samples.begin(),
                            sound.samples.begin() + std::min(skip, sound.samples.size()));
        return sound;
    };
    const Measure music = measure(from(readSound(part(recording, "music", ".wav"))));
    Measure effects = measure(from(readSound(part(recording, "effects", ".wav"))));
    // The first readings cover less than 3 s of the stretch.
    const auto settled = std::size_t(3 / kShortTermEvery);
    // A stretch of no more than 30 readings leaves the list empty, and the figures drawn from it
    // print as -inf.
    std::vector<double> readings(
        effects.shortTerm.begin() + std::min(settled, effects.shortTerm.size()),
        effects.shortTerm.end());
    const double quiet = below(readings, kQuietShare), quietest = below(readings, 0);
    out << "while the ambience plays (" << figure(ambience->seconds)
        << " s on), the effects' 3 s loudness: its quietest tenth at " << figure(quiet)
        << " LUFS and its quietest at " << figure(quietest) << " LUFS, "
        << figure(music.integrated - quiet) << " and " << figure(music.integrated - quietest)
        << " LU under the music's " << figure(music.integrated) << " LUFS\n";
}

}  // namespace

// Each line holds seconds, kind, rate, decibels and sound, parted by white space. The sound ends
// at the first space, and whatever follows it is ignored.
std::vector<Onset> readOnsets(const fs::path& file) {
    std::ifstream stream(file);
    if (!stream) throw std::runtime_error("cannot read " + file.string());
    std::vector<Onset> onsets;
    std::string line;
    while (std::getline(stream, line)) {
        std::istringstream cells(line);
        Onset onset;
        cells >> onset.seconds >> onset.kind >> onset.rate >> onset.decibels >> onset.sound;
        // A blank line is refused as well, since it lacks every cell. An empty file gives an empty
        // list.
        if (!cells) throw std::runtime_error(file.string() + ": cannot read the line " + line);
        onsets.push_back(std::move(onset));
    }
    return onsets;
}

void reportMix(const fs::path& recording, const fs::path& resources, std::ostream& out) {
    // Read before the heading is written, so a missing list of onsets leaves the output untouched.
    const std::vector<Onset> onsets = readOnsets(part(recording, "onsets", ".txt"));
    out << "the mix of " << recording.string() << ":\n";
    reportCues(onsets, recording, resources, out);
    reportRepeats(onsets, out);
    reportAmbience(onsets, recording, out);
}

}  // namespace loudness
