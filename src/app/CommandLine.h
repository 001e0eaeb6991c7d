// The options that the game and the scripted driver have in common.
#pragma once

#include <CLI/CLI.hpp>

#include "app/LaunchOptions.h"

inline constexpr int kExitFailed = 1;
inline constexpr int kExitBadUsage = 2;

inline void addLaunchOptions(CLI::App& commandLine, LaunchOptions& options) {
    const auto setSize = [&options](const std::string& text) {
        const auto size = LaunchOptions::parseSize(text);
        if (!size)
            throw CLI::ValidationError("--size",
                                       text + " is not a window size " + LaunchOptions::sizeRule());
        options.size = *size;
    };
    const auto setLanguage = [&options](const std::string& code) {
        options.language = code == "zh" ? engine::Language::Chinese : engine::Language::English;
    };
    commandLine.add_option_function<std::string>("--size", setSize, "The window's size (1280x720)")
        ->type_name("WxH");
    commandLine.add_option_function<std::string>("--lang", setLanguage, "The language")
        ->check(CLI::IsMember({"en", "zh"}));
    commandLine.add_option("--data-dir", options.dataDir, "The folder of the profile")
        ->type_name("DIR");
    commandLine.add_option("--resources", options.resourceDir, "The folder of the resources")
        ->type_name("DIR");
}

/// The status to exit with at once, after help or a complaint has been printed; none to go on.
inline std::optional<int> parseCommandLine(CLI::App& commandLine, int argc, char** argv) {
    try {
        commandLine.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        return commandLine.exit(error) == 0 ? 0 : kExitBadUsage;
    }
}
