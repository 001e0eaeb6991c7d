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
        if (!number || !path) continue;
        const SoundId id{leadingInt(*number)};
        m_paths.emplace(id, *path);
        if (sound.attribute("bg")) {
            audio().preloadMusic(*path);
            continue;
        }
        if (id == SoundId::DialogOpen) m_startTitleMusic();
        audio().preloadEffect(*path);
    }
}

std::optional<std::string> SoundLoader::getSoundPath(SoundId id) const {
    const std::string* path = findValue(m_paths, id);
    return path ? std::optional(*path) : std::nullopt;
}

void SoundLoader::dumpInfo() const {
    std::string line = "SoundLoader: dumpInfo m_soundXmlFile=" + m_soundXmlFile;
    for (const auto& [id, path] : m_paths) line += concat(" enum=", id, " path=", path);
    logLine(line);
}
