// The game in a window, for any host: `vorgle` with its own answers, or the Java side with its.
#pragma once

#include <memory>

#include "app/LaunchOptions.h"

class WindowedGame {
public:
    /// Plays with the options of a command line, and gives the status to exit with.
    static int main(int argc, char** argv, std::shared_ptr<engine::HostBridge> host);

    WindowedGame(LaunchOptions options, std::shared_ptr<engine::HostBridge> host)
        : m_options(std::move(options)), m_host(std::move(host)) {}

    /// Plays on the calling thread until the game or its window is closed. False, after one line
    /// in the log, when it cannot start.
    bool run() const;

private:
    LaunchOptions m_options;
    std::shared_ptr<engine::HostBridge> m_host;
};
