/*
 * Builds an effect from its table rows and encodes it. `mix` adds up the layers, filters the sum
 * and brings it to the level in the first row; `encode` turns that into a file. The first row also
 * decides the name and whether it loops, so at least one row must be added before any of the other
 * member functions is called.
 */
#include "sound/Effect.h"

#include <cmath>

#include "sound/Encoding.h"
#include "sound/Filter.h"
#include "sound/Layer.h"
#include "sound/Mastering.h"
#include "support/BakeError.h"
#include "support/Text.h"

namespace bake {
namespace {

constexpr double kLowestHertz = 25;

// What is too low to hear would only use up the mixer's room.
void removeRumble(Signal& signal) {
    Filter filter(Filter::Pass::High);
    filter.tune(kLowestHertz);
    for (float& sample : signal) sample = filter.step(sample);
}

}  // namespace

std::vector<std::string> Effect::namesIn(const fs::path& table) {
    std::vector<std::string> names;
    // A row without an id continues the effect above it and adds no name.
    for (const Row& row : readTable(table, kColumns))
        if (!row.cells[kId].empty()) names.push_back(row.cells[kName]);
    return names;
}

// Joins the level and the layers with bars. The name is left out, so renaming an effect leaves its
// recipe the same.
std::string Effect::recipe() const {
    std::string recipe = m_rows.front().cells[kLevel];
    for (const Row& row : m_rows) recipe += "|" + row.cells[kLayer];
    return recipe;
}

Signal Effect::mix() const {
    Signal mix;
    for (const Row& row : m_rows) blame(row.place, [&] { Layer(row.cells[kLayer]).addTo(mix); });
    // Done before the loudness is measured, so that the level is set by what remains.
    removeRumble(mix);
    blame(m_rows.front().place, [&] {
        Settings level(m_rows.front().cells[kLevel]);
        // At least one sample, as a tiny `loop` could come to none.
        if (loops())
            mix = folded(mix, std::max<size_t>(1, samplesIn(level.positive("loop", 1))));
        else
            trimSilence(mix);
        level.requireAllRead();
        const double loudness = Mastering::loudnessOf(mix, kind());
        // Silence has no finite loudness, and the gain below would not be finite either.
        if (!std::isfinite(loudness)) throw BakeError("the sound is silent");
        // With -18 wanted and -24 measured, this adds 6 decibels, about twice the amplitude.
        amplify(mix, gainOf(toNumber(level.word(0)) - loudness));
    });
    return mix;
}

std::string Effect::fileName() const {
    return m_rows.front().cells[kName] + (loops() ? ".wav" : ".mp3");
}

std::string Effect::encode() const {
    const Signal signal = mix();
    const double level = toNumber(Settings(m_rows.front().cells[kLevel]).word(0));
    return Mastering::levelled(level, kind(), [&](double decibels) {
        // Each call starts from a copy of the same mix, so corrections do not pile up.
        Signal made = signal;
        if (decibels != 0) amplify(made, gainOf(decibels));
        return loops() ? toWav(made) : toMp3(made);
    });
}

Mastering::Kind Effect::kind() const {
    return loops() ? Mastering::Kind::Loop : Mastering::Kind::OneOff;
}

bool Effect::loops() const {
    return Settings(m_rows.front().cells[kLevel]).has("loop");
}

}  // namespace bake
