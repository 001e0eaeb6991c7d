/*
 * Gathers tunes and effect tables from a folder, bakes each sound through the cache and writes the
 * lists that name them. The constructor fills `m_sounds`, keyed by id, and `m_lists`; `bake` then
 * only reads them from its parallel workers. Each result has two parts, the file and its loudness
 * figures, and the figures are checked before the file is handed over. A missing folder leaves
 * everything empty, and `bake` then has nothing to do.
 */
#include "sound/SoundBaker.h"

#include <algorithm>

#include "sound/Band.h"
#include "sound/Encoding.h"
#include "sound/Mastering.h"
#include "sound/Programs.h"
#include "support/BakeError.h"
#include "support/Parallel.h"
#include "support/Text.h"

namespace bake {
namespace {

// The list that the game reads at launch.
constexpr char kFirstList[] = "sound";

constexpr char kGroups[] = "groups.txt";

std::string bakeTune(const fs::path& file, double target) {
    const Score score = readTune(file);
    // `folded` takes remainders by this length, so a tune of length 0 must not get that far.
    if (score.length <= 0) throw BakeError("the tune has no notes");
    Stereo sound = play(score, Hall::Resonant);
    loudness::Sound loop{{}, 2, kSampleRate};
    for (Signal* channel : {&sound.left, &sound.right})
        *channel = folded(*channel, samplesIn(score.length));
    for (size_t i = 0; i < sound.left.size(); ++i)
        loop.samples.insert(loop.samples.end(), {sound.left[i], sound.right[i]});
    // Measured after folding, as the tail that rings into the start counts towards the loudness. A
    // tune at -22 with a target of -16 gets 6 dB, a factor of about 2.
    const double gain = gainOf(target - Mastering::loudnessOf(loop, Mastering::Kind::Tune));
    for (Signal* channel : {&sound.left, &sound.right}) amplify(*channel, gain);
    return Mastering::levelled(target, Mastering::Kind::Tune, [&](double decibels) {
        // A copy, since `levelled` may call this twice and each gain counts from the same sound.
        // At 0 decibels `amplify` is left out, because even a gain of 1 would bend the peaks above
        // the knee a second time.
        Stereo made = sound;
        for (Signal* channel : {&made.left, &made.right})
            if (decibels != 0) amplify(*channel, gainOf(decibels));
        return toMp3(made.left, made.right);
    });
}

// The file, and the figures of its loudness.
Cache::Parts fetch(const Effect& effect, const Cache& cache) {
    return cache.fetch("effect " + effect.recipe(), [&] {
        const std::string file = effect.encode();
        return Cache::Parts{file, Mastering::measure(file, effect.kind())};
    });
}

Cache::Parts fetch(const fs::path& tune, double target, const Cache& cache) {
    return blame(tune, [&] {
        // The target and the full text make the key, since both shape the file. The path is not in
        // it.
        return cache.fetch("tune " + toText(target) + " " + readFile(tune), [&] {
            const std::string file = bakeTune(tune, target);
            return Cache::Parts{file, Mastering::measure(file, Mastering::Kind::Tune)};
        });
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
    m_mastering.emplace(folder / kGroups);
    for (const fs::path& tune : filesBelow(folder, ".abc"))
        add(referenceNumberOf(tune),
            {tune, kFirstList, "sound/" + tune.stem().string() + ".mp3", tune});
    // Starts with the .txt files of the folder and loses each one that is accounted for; what is
    // left at the end is a table that no list would load, and that is an error.
    auto unlisted = filesBelow(folder, ".txt");
    std::erase(unlisted, folder / "lists.txt");
    std::erase(unlisted, folder / kGroups);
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
    // The lambda returns a pointer because its deduced return type would otherwise copy the sound,
    // and `readEffects` has to change the stored one.
    return *blame(sound.place, [&] {
        const auto [entry, isNew] = m_sounds.emplace(toNumber(id), sound);
        if (!isNew) throw BakeError("the id " + id + " is also in " + entry->second.place);
        return &entry->second;
    });
}

void SoundBaker::bake(const Cache& cache, Resources& resources) const {
    inParallel(m_sounds.size(), [&](size_t i) {
        const Sound& sound = std::next(m_sounds.begin(), i)->second;
        // What fails here is told by the file it was to make.
        const auto parts = blame(sound.path, [&] {
            const auto parts =
                sound.tune.empty()
                    ? fetch(sound.effect, cache)
                    : fetch(sound.tune, m_mastering->targetOf(sound.tune.stem().string()), cache);
            // Stands outside the cached work, so that a file taken from the cache is also held to
            // the present targets.
            m_mastering->check(sound.path, parts.at(1));
            return parts;
        });
        resources.add(sound.path, parts[0], sound.place);
    });
    // Tunes belong to the list `sound`, which is written only if lists.txt has a row for it, as
    // `m_lists` is filled from there alone.
    for (const std::string& list : m_lists)
        resources.add("sound/" + list + ".xml", listXml(list), "lists.txt");
}

std::string SoundBaker::listXml(const std::string& list) const {
    std::string xml = std::string(kXmlHeader) + "<sounds>\n";
    for (const auto& [id, sound] : m_sounds) {
        if (sound.list != list) continue;
        const std::string& mix = m_mastering->mixOf(fs::path(sound.path).stem().string());
        xml += "<sound num=\"" + toText(id) + "\"" + (sound.tune.empty() ? "" : " bg=\"1\"") +
               (mix.empty() ? "" : " mix=\"" + mix + "\"") + ">" + escapeXml(sound.path) +
               "</sound>\n";
    }
    return xml + "</sounds>\n";
}

}  // namespace bake
