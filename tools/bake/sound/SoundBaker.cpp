#include "sound/SoundBaker.h"

#include <algorithm>

#include "sound/Band.h"
#include "sound/Encoding.h"
#include "sound/Programs.h"
#include "support/BakeError.h"
#include "support/Parallel.h"
#include "support/Text.h"

namespace bake {
namespace {

// The list that the game reads at launch.
constexpr char kFirstList[] = "sound";

// The average level of music in decibels, which leaves the effects well above it.
constexpr double kMusicLevel = -25;

std::string bakeTune(const fs::path& file) {
    const Score score = readTune(file);
    if (score.length <= 0) throw BakeError("the tune has no notes");
    Stereo sound = play(score, Hall::Resonant);
    const double gain =
        2 * gainOf(kMusicLevel) / (rootMeanSquare(sound.left) + rootMeanSquare(sound.right));
    for (Signal* channel : {&sound.left, &sound.right}) {
        *channel = folded(*channel, samplesIn(score.length));
        amplify(*channel, gain);
    }
    return toMp3(sound.left, sound.right);
}

Cache::Parts fetch(const Effect& effect, const Cache& cache) {
    return cache.fetch("effect " + effect.recipe(), [&] { return Cache::Parts{effect.encode()}; });
}

Cache::Parts fetch(const fs::path& tune, const Cache& cache) {
    return blame(tune, [&] {
        return cache.fetch("tune " + readFile(tune), [&] { return Cache::Parts{bakeTune(tune)}; });
    });
}

std::string referenceNumberOf(const fs::path& tune) {
    for (const std::string& line : split(readFile(tune), "\n"))
        if (line.starts_with("X:")) return trim(line.substr(2));
    throw BakeError(tune, "a tune needs its id in an X: line");
}

}  // namespace

SoundBaker::SoundBaker(const fs::path& folder) {
    if (!fs::exists(folder)) return;
    for (const fs::path& tune : filesBelow(folder, ".abc"))
        add(referenceNumberOf(tune),
            {tune, kFirstList, "sound/" + tune.stem().string() + ".mp3", tune});
    auto unlisted = filesBelow(folder, ".txt");
    std::erase(unlisted, folder / "lists.txt");
    for (const Row& row : readTable(folder / "lists.txt", 2)) {
        m_lists.push_back(row.cells[0]);
        for (const std::string& table : tokens(row.cells[1])) {
            readEffects(folder / table, row.cells[0]);
            std::erase(unlisted, folder / table);
        }
    }
    if (!unlisted.empty()) throw BakeError(unlisted.front(), "is in no row of lists.txt");
}

void SoundBaker::readEffects(const fs::path& table, const std::string& list) {
    Sound* sound = nullptr;
    for (const Row& row : readTable(table, Effect::kColumns)) {
        const std::string& id = row.cells[Effect::kId];
        if (!id.empty()) sound = &add(id, {row.place, list});
        if (!sound) throw BakeError(row.place, "the first row of a sound has its id");
        sound->effect.addRow(row);
        sound->path = "sound/" + sound->effect.fileName();
    }
}

SoundBaker::Sound& SoundBaker::add(const std::string& id, Sound sound) {
    return *blame(sound.place, [&] {
        const auto [entry, isNew] = m_sounds.emplace(toNumber(id), sound);
        if (!isNew) throw BakeError("the id " + id + " is also in " + entry->second.place);
        return &entry->second;
    });
}

void SoundBaker::bake(const Cache& cache, Resources& resources) const {
    inParallel(m_sounds.size(), [&](size_t i) {
        const Sound& sound = std::next(m_sounds.begin(), i)->second;
        const auto parts =
            sound.tune.empty() ? fetch(sound.effect, cache) : fetch(sound.tune, cache);
        resources.add(sound.path, parts[0], sound.place);
    });
    for (const std::string& list : m_lists)
        resources.add("sound/" + list + ".xml", listXml(list), "lists.txt");
}

std::string SoundBaker::listXml(const std::string& list) const {
    std::string xml = std::string(kXmlHeader) + "<sounds>\n";
    for (const auto& [id, sound] : m_sounds) {
        if (sound.list != list) continue;
        xml += "<sound num=\"" + toText(id) + (sound.tune.empty() ? "\">" : "\" bg=\"1\">") +
               escapeXml(sound.path) + "</sound>\n";
    }
    return xml + "</sounds>\n";
}

}  // namespace bake
