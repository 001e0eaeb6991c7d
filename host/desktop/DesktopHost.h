// The desktop's answers to the game's host calls. It has no ad network and no analytics service:
// a rewarded video counts as watched after a moment, the network is there (the ranking is local),
// and the rest is ignored. Scripted play can choose other answers.
#pragma once

#include "engine/host/HostBridge.h"

class DesktopHost : public engine::HostBridge {
public:
    enum class Video { Watched, Skipped, Silent };

    bool call(const std::string& hostClass, const std::string& method,
              const std::vector<engine::HostArgument>& arguments) override;
    std::optional<bool> ask(const std::string& hostClass, const std::string& method) override;

    Video video = Video::Watched;
    bool hasNetwork = true;
};
