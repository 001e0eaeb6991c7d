// What whoever starts the game may choose, and what the game makes of it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/drawing/Image.h"
#include "engine/scene/Director.h"

struct LaunchOptions {
    static constexpr char kTitle[] = "Zarn vs Vorgles";
    /// The picture that Space and the right mouse button press.
    static constexpr char kFireButton[] = "firebutton.png";

    /// "1280x720"; none for anything else, and for a size that no window has.
    static std::optional<engine::PixelSize> parseSize(std::string_view text);
    /// What `parseSize` takes, in words: "such as 1280x720, ...".
    static std::string sizeRule();
    /// "resources" beside the game's library.
    static std::string defaultResourceDir();
    /// In the user's XDG data folder.
    static std::string defaultDataDir();

    /// False, after one line in the log, when the resource folder is not the game's.
    bool checkResources() const;
    /// For a window that has come out at this size.
    engine::RunSettings runSettings(engine::PixelSize window) const;

    engine::PixelSize size{1280, 720};
    bool fullscreen = false;
    /// The system's, when none is chosen.
    std::optional<engine::Language> language;
    std::string dataDir = defaultDataDir();
    std::string resourceDir = defaultResourceDir();
};
