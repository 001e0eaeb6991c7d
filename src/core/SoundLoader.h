// The table from sound id to file, gathered from the sound lists. Every sound is preloaded as its
// list is read, and an id keeps the first path it was given. A list may also say what an effect
// stands for in the mix, its kind, which goes with its path.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "core/SoundId.h"
#include "engine/audio/EffectKind.h"

class XmlElement;

class SoundLoader {
public:
    /// The list that holds the dialogs' opening sound also starts the title music.
    explicit SoundLoader(std::function<void()> startTitleMusic);

    /// Reads one more list.
    void setXmlPath(const std::string& path);
    std::optional<std::string> getSoundPath(SoundId id) const;
    /// Plain for an id that no list names a kind for.
    engine::EffectKind kindOf(SoundId id) const;
    void dumpInfo() const;

private:
    struct Sound {
        std::string path;
        engine::EffectKind kind = engine::EffectKind::Plain;
    };

    void parseXml();
    engine::EffectKind kindOf(const XmlElement& sound) const;

    std::function<void()> m_startTitleMusic;
    std::map<SoundId, Sound> m_sounds;
    std::string m_soundXmlFile;
};
