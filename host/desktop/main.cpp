#include "app/WindowedGame.h"
#include "desktop/CommandLine.h"
#include "desktop/DesktopHost.h"

int main(int argc, char** argv) {
    LaunchOptions options;
    CLI::App commandLine("Zarn vs Vorgles: guard the treasure ship through 70 gates.", "vorgle");
    addLaunchOptions(commandLine, options);
    commandLine.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    commandLine.set_version_flag("--version", "vorgle " VORGLE_VERSION);
    if (const auto status = parseCommandLine(commandLine, argc, argv)) return *status;

    return WindowedGame(options, std::make_shared<DesktopHost>()).run() ? 0 : kExitFailed;
}
