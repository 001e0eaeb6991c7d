// What the baked effects must be like whatever their recipes: no two that mean different things
// sound alike, the dearer gun sounds heavier, nothing vanishes on a phone's small speaker, and
// voices end.

#include <gmock/gmock.h>
#include <tinyxml2.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <filesystem>
#include <fstream>
#include <map>
#include <numbers>
#include <numeric>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

#include "loudness/Meter.h"
#include "loudness/SoundFile.h"
#include "sound/Mastering.h"
#include "support/Weapons.h"

namespace {

namespace fs = std::filesystem;
using testing::IsEmpty;

const fs::path kResources = BAKED_RESOURCES;
const fs::path kRecipes = SOUND_RECIPES;

using loudness::Sound;

// Effects are mono.
Sound load(const fs::path& file) {
    const Sound sound = loudness::readSound(file);
    if (sound.channels != 1) throw std::runtime_error(file.string() + " is not mono");
    return sound;
}

const tinyxml2::XMLElement& rootOf(tinyxml2::XMLDocument& document, const fs::path& file) {
    if (document.LoadFile((kResources / file).c_str()) != tinyxml2::XML_SUCCESS)
        throw std::runtime_error(file.string() + " cannot be read");
    return *document.RootElement();
}

// Every sound of the lists: its id, its file, and whether it is a tune.
template <typename Visit>
void forEachSound(Visit visit) {
    for (const char* list : {"sound", "sound1", "sound2", "sound3"}) {
        tinyxml2::XMLDocument document;
        const auto& root = rootOf(document, "sound/" + std::string(list) + ".xml");
        for (auto* sound = root.FirstChildElement("sound"); sound;
             sound = sound->NextSiblingElement("sound")) {
            visit(sound->IntAttribute("num"), kResources / sound->GetText(),
                  sound->Attribute("bg"));
        }
    }
}

// The effects by their files' names.
std::map<std::string, fs::path> effects() {
    std::map<std::string, fs::path> effects;
    forEachSound([&](int, const fs::path& file, bool tune) {
        if (!tune) effects[file.stem()] = file;
    });
    return effects;
}

struct Gun {
    std::string name;
    int price;
    Sound shot;
};

// A weapon's shot is sound id 19 above its own.
std::vector<Gun> guns() {
    std::map<int, fs::path> files;
    forEachSound([&](int id, const fs::path& file, bool) { files.emplace(id, file); });
    std::vector<Gun> guns;
    for (const char* table : {"gun", "pistol"}) {
        tinyxml2::XMLDocument document;
        const auto& root = rootOf(document, "vorgle/weapon/" + std::string(table) + ".xml");
        for (auto* weapon = root.FirstChildElement("weapon"); weapon;
             weapon = weapon->NextSiblingElement("weapon")) {
            const fs::path& file = files.at(weapon->IntAttribute("id") + 19);
            guns.push_back({file.stem(), weapon->FirstChildElement("cost")->IntText(), load(file)});
        }
    }
    return guns;
}

// The voice lines: the effects whose first layer speaks.
std::vector<std::string> voices() {
    const std::regex row(R"(^\s*\d+\s*\|\s*(\w+)\s*\|[^|]*\|\s*say\s)");
    std::vector<std::string> voices;
    for (const auto& entry : fs::directory_iterator(kRecipes)) {
        if (entry.path().extension() != ".txt") continue;
        std::ifstream table(entry.path());
        std::smatch match;
        for (std::string line; std::getline(table, line);)
            if (std::regex_search(line, match, row)) voices.push_back(match[1]);
    }
    return voices;
}

// The loudest 0.4 s, in LUFS.
double loudness(const Sound& sound) {
    return loudness::measure(sound).momentaryMax;
}

// All of a sound's loudness taken together, however long it is spread: its loudness over three
// seconds of which it fills the start.
double weight(Sound sound) {
    sound.samples.resize(std::max<size_t>(sound.samples.size(), 3 * sound.rate));
    return loudness::measure(sound).shortTermMax;
}

// A small loudspeaker in its box gives out nothing much below its resonance, falling away as a
// second-order high-pass filter does.
Sound throughSmallSpeaker(Sound sound) {
    constexpr double kResonance = 400;
    const double w = std::tan(std::numbers::pi * kResonance / sound.rate);
    const double q = std::numbers::sqrt2 / 2, norm = 1 / (1 + w / q + w * w);
    const double a1 = 2 * (w * w - 1) * norm, a2 = (1 - w / q + w * w) * norm;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (float& sample : sound.samples) {
        const double y = norm * (sample - 2 * x1 + x2) - a1 * y1 - a2 * y2;
        x2 = std::exchange(x1, sample);
        y2 = std::exchange(y1, y);
        sample = y;
    }
    return sound;
}

// How a sound's energy lies in time and pitch: every hundredth of a second, a bank of bands
// spaced as the ear hears pitch, in decibels above a floor 60 dB under the loudest cell.
using Spectrogram = std::vector<double>;

void transform(std::vector<std::complex<double>>& values) {
    const size_t n = values.size();
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        if (i < (j ^= bit)) std::swap(values[i], values[j]);
    }
    for (size_t length = 2; length <= n; length <<= 1) {
        const auto turn = std::polar(1.0, -2 * std::numbers::pi / length);
        for (size_t i = 0; i < n; i += length) {
            std::complex<double> w = 1;
            for (size_t j = 0; j < length / 2; ++j, w *= turn) {
                const auto even = values[i + j], odd = values[i + j + length / 2] * w;
                values[i + j] = even + odd;
                values[i + j + length / 2] = even - odd;
            }
        }
    }
}

Spectrogram spectrogram(const Sound& sound) {
    constexpr size_t kWindow = 1024;
    constexpr int kBands = 32;
    constexpr double kLowest = 80, kHighest = 16000, kFloor = 60;
    const auto mel = [](double hertz) { return 2595 * std::log10(1 + hertz / 700); };
    const auto hertz = [](double mel) { return 700 * (std::pow(10, mel / 2595) - 1); };
    std::vector<double> edges;
    for (int i = 0; i < kBands + 2; ++i)
        edges.push_back(hertz(mel(kLowest) + (mel(kHighest) - mel(kLowest)) * i / (kBands + 1)));

    const size_t hop = sound.rate / 100;
    Spectrogram cells;
    for (size_t start = 0; start < sound.samples.size(); start += hop) {
        std::vector<std::complex<double>> values(kWindow);
        for (size_t i = 0; i < kWindow; ++i) {
            const size_t at = start + i - kWindow / 2;  // before the start, wraps round to silence
            const double hann = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * i / kWindow);
            values[i] = at < sound.samples.size() ? sound.samples[at] * hann : 0;
        }
        transform(values);
        for (int band = 0; band < kBands; ++band) {
            const double low = edges[band], middle = edges[band + 1], high = edges[band + 2];
            double energy = 0;
            for (size_t bin = 1; bin < kWindow / 2; ++bin) {
                const double at = double(bin) * sound.rate / kWindow;
                const double share =
                    at < middle ? (at - low) / (middle - low) : (high - at) / (high - middle);
                energy += std::max(0.0, share) * std::norm(values[bin]);
            }
            cells.push_back(energy);
        }
    }
    const double loudest = *std::ranges::max_element(cells);
    for (double& cell : cells) cell = std::max(0.0, 10 * std::log10(cell / loudest) + kFloor);
    return cells;
}

// 1 for one sound twice; throw_1 and throw_2, two takes of one whoosh, come to 0.93.
double likeness(const Spectrogram& a, const Spectrogram& b) {
    const size_t common = std::min(a.size(), b.size());
    const double both = std::inner_product(a.begin(), a.begin() + common, b.begin(), 0.0);
    return both / std::sqrt(std::inner_product(a.begin(), a.end(), a.begin(), 0.0) *
                            std::inner_product(b.begin(), b.end(), b.begin(), 0.0));
}

std::vector<double> ranks(const std::vector<double>& values) {
    std::vector<size_t> order(values.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::sort(order, {}, [&](size_t i) { return values[i]; });
    std::vector<double> ranks(values.size());
    for (size_t rank = 0; rank < order.size(); ++rank) ranks[order[rank]] = rank;
    return ranks;
}

double rankCorrelation(const std::vector<double>& a, const std::vector<double>& b) {
    const auto x = ranks(a), y = ranks(b);
    double squares = 0;
    for (size_t i = 0; i < x.size(); ++i) squares += std::pow(x[i] - y[i], 2);
    const double n = x.size();
    return 1 - 6 * squares / (n * (n * n - 1));
}

// Takes of one sound, played in turn or at random, are named alike but for a last number: coin_1,
// coin_2.
std::string soundOfTake(const std::string& name) {
    const size_t last = name.find_last_not_of("0123456789");
    return last != name.npos && last + 1 < name.size() && name[last] == '_' ? name.substr(0, last)
                                                                            : name;
}

TEST(Sounds, NoTwoThatStandForDifferentThingsAreAlike) {
    constexpr double kMostAlike = 0.9;
    std::vector<std::pair<std::string, Spectrogram>> all;
    for (const auto& [name, file] : effects()) all.emplace_back(name, spectrogram(load(file)));
    std::vector<std::string> twins;
    for (size_t i = 0; i < all.size(); ++i) {
        for (size_t j = i + 1; j < all.size(); ++j) {
            const auto& [name, sound] = all[i];
            const auto& [otherName, other] = all[j];
            if (soundOfTake(name) == soundOfTake(otherName)) continue;
            if (const double alike = likeness(sound, other); alike > kMostAlike)
                twins.push_back(name + " ~ " + otherName + " " + std::to_string(alike));
        }
    }
    EXPECT_THAT(twins, IsEmpty());
}

TEST(Sounds, TheDearerGunSoundsHeavier) {
    const std::vector<Gun> all = guns();
    ASSERT_EQ(std::ssize(all), firearmCount());
    // Guns that fire faster are mastered softer, so only those mastered alike are weighed.
    const bake::Mastering mastering(kRecipes / "groups.txt");
    std::map<double, std::vector<const Gun*>> byTarget;
    for (const Gun& gun : all) byTarget[mastering.targetOf(gun.name)].push_back(&gun);
    for (const auto& [target, alike] : byTarget) {
        std::vector<double> prices, weights;
        for (const Gun* gun : alike) {
            prices.push_back(gun->price);
            weights.push_back(weight(gun->shot));
        }
        EXPECT_GE(rankCorrelation(prices, weights), 0.8) << "the guns mastered to " << target;
        const auto dearest = std::ranges::max_element(prices) - prices.begin();
        EXPECT_EQ(alike[dearest]->name,
                  alike[std::ranges::max_element(weights) - weights.begin()]->name);
    }
}

TEST(Sounds, KeepTheirCharacterOnASmallSpeakerAndVoicesEndInSilence) {
    constexpr double kMostLost = 3;                    // LU
    constexpr double kEnding = 0.03, kQuietEnd = -30;  // seconds, and decibels under the peak
    const auto all = effects();
    std::vector<std::string> faults;
    for (const auto& [name, file] : all) {
        const Sound sound = load(file);
        const double lost = loudness(sound) - loudness(throughSmallSpeaker(sound));
        if (lost > kMostLost) faults.push_back(name + " loses " + std::to_string(lost) + " LU");
    }
    for (const std::string& name : voices()) {
        ASSERT_TRUE(all.contains(name)) << name;
        const Sound voice = load(all.at(name));
        const auto peak = [](auto from, auto to) {
            return std::abs(*std::max_element(
                from, to, [](float a, float b) { return std::abs(a) < std::abs(b); }));
        };
        const auto& samples = voice.samples;
        const double ending =
            20 * std::log10(peak(samples.end() - kEnding * voice.rate, samples.end()) /
                            peak(samples.begin(), samples.end()));
        if (ending > kQuietEnd)
            faults.push_back(name + " still sounds at " + std::to_string(ending) +
                             " dB as it ends");
    }
    EXPECT_THAT(faults, IsEmpty());
}

}  // namespace
