/*
 * Reads sound lists into one table and has the audio engine preload each entry as it goes. Every
 * call of `setXmlPath` adds to the table, whereas `m_soundXmlFile` names only the latest list. The
 * queries answer from the table alone.
 */
#include "core/SoundLoader.h"

#include "core/Lookup.h"
#include "core/Xml.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"

using namespace engine;

SoundLoader::SoundLoader(std::function<void()> startTitleMusic)
    : m_startTitleMusic(std::move(startTitleMusic)) {}

void SoundLoader::setXmlPath(const std::string& path) {
    m_soundXmlFile = path;
    parseXml();
}

void SoundLoader::parseXml() {
    const auto document = XmlDocument::fromFile(m_soundXmlFile, "SoundLoader::parseXml null");
    for (const XmlElement sound : document.root().children("sound")) {
        const auto number = sound.attribute("num");
        const auto path = sound.text();
        // An entry without a number or a path is passed over.
        if (!number || !path) continue;
        const SoundId id{leadingInt(*number)};
        // `emplace` leaves an id that is already there untouched, path and kind alike, though the
        // repeated entry's own file is still preloaded below.
        m_sounds.emplace(id, Sound{*path, kindOf(sound)});
        // Only the attribute's presence counts, not its value.
        if (sound.attribute("bg")) {
            audio().preloadMusic(*path);
            continue;
        }
        // Runs in the middle of reading, so the callback cannot count on the entries further down
        // the list.
        if (id == SoundId::DialogOpen) m_startTitleMusic();
        audio().preloadEffect(*path);
    }
}

std::optional<std::string> SoundLoader::getSoundPath(SoundId id) const {
    const Sound* sound = findValue(m_sounds, id);
    return sound ? std::optional(sound->path) : std::nullopt;
}

EffectKind SoundLoader::kindOf(SoundId id) const {
    const Sound* sound = findValue(m_sounds, id);
    return sound ? sound->kind : EffectKind::Plain;
}

/// From the "mix" attribute; a kind that the mixer does not know is damage, and plays plainly.
EffectKind SoundLoader::kindOf(const XmlElement& sound) const {
    const auto name = sound.attribute("mix");
    if (!name) return EffectKind::Plain;
    const auto kind = effectKindNamed(*name);
    if (!kind) logLine(m_soundXmlFile, ": no such kind of sound in the mix: ", *name);
    return kind.value_or(EffectKind::Plain);
}

void SoundLoader::dumpInfo() const {
    std::string line = "SoundLoader: dumpInfo m_soundXmlFile=" + m_soundXmlFile;
    // In order of id, from all lists read so far.
    for (const auto& [id, sound] : m_sounds) line += concat(" enum=", id, " path=", sound.path);
    logLine(line);
}
