// The table from sound id to file, gathered from the sound lists. Every sound is preloaded as its
// list is read, and an id keeps the first path it was given.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "core/SoundId.h"

class SoundLoader {
public:
    /// The list that holds the dialogs' opening sound also starts the title music.
    explicit SoundLoader(std::function<void()> startTitleMusic);

    /// Reads one more list.
    void setXmlPath(const std::string& path);
    std::optional<std::string> getSoundPath(SoundId id) const;
    void dumpInfo() const;

private:
    void parseXml();

    std::function<void()> m_startTitleMusic;
    std::map<SoundId, std::string> m_paths;
    std::string m_soundXmlFile;
};
