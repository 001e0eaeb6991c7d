/*
 * Checks and completes what the command line gave, and turns it into the settings of a run. The
 * default folders are worked out as a `LaunchOptions` is made, so an option given later simply
 * replaces them.
 */
#include "app/LaunchOptions.h"

#include <dlfcn.h>

#include <filesystem>

#include "battle/BattleMap.h"
#include "engine/base/Log.h"
#include "engine/platform/WindowInput.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr int kShortestSide = 120;
constexpr double kNarrowestView = 4.0 / 3;
/// The battle map, the fog and the shades are no wider.
constexpr double kWidestView = static_cast<double>(kMapSize.width) / kMapSize.height;

// Cuts the window down to a view between 4:3 and the map's 1032:550. A 2000x720 window gives 720 *
// 1032 / 550 = 1350.98, cut to 1350 wide; an 800x1000 one gives 800 / (4/3) = 600 high. The tiny
// addition keeps a result just under a whole number from losing a pixel.
Size viewSizeFor(PixelSize window) {
    constexpr double kRounding = 1e-6;
    return {std::min<int>(window.width, window.height * kWidestView + kRounding),
            std::min<int>(window.height, window.width / kNarrowestView + kRounding)};
}

fs::path folderFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value == '/' ? value : "";
}

}  // namespace

std::optional<PixelSize> LaunchOptions::parseSize(std::string_view text) {
    const std::vector<std::string_view> sides = split(text, 'x');
    if (sides.size() != 2) return std::nullopt;
    // A side that is no number becomes 0, which the check against the shortest side then refuses.
    const PixelSize size{parseInt(sides[0]).value_or(0), parseInt(sides[1]).value_or(0)};
    const auto [shorter, longer] = std::minmax(size.width, size.height);
    if (shorter < kShortestSide || longer > Image::kLongestSide) return std::nullopt;
    return size;
}

std::string LaunchOptions::sizeRule() {
    return concat("such as 1280x720, each side from ", kShortestSide, " to ", Image::kLongestSide,
                  " pixels");
}

std::string LaunchOptions::defaultResourceDir() {
    Dl_info library{};
    // The address of a constant of this code leads to the binary that holds it, be it a program or
    // a shared library.
    dladdr(&kShortestSide, &library);
    std::error_code error;
    const fs::path file = fs::canonical(library.dli_fname ? library.dli_fname : "", error);
    return file.parent_path() / "resources";
}

std::string LaunchOptions::defaultDataDir() {
    fs::path base = folderFromEnvironment("XDG_DATA_HOME");
    // A variable that is unset or holds a relative path counts as empty.
    if (base.empty()) base = folderFromEnvironment("HOME") / ".local/share";
    return base / "vorgle";
}

bool LaunchOptions::checkResources() const {
    std::error_code error;
    if (fs::is_directory(fs::path(resourceDir) / "vorgle", error)) return true;
    logLine("the game's resources are not in ", resourceDir, "; build them or pass --resources");
    return false;
}

RunSettings LaunchOptions::runSettings(PixelSize window) const {
    // If the folder cannot be made, each save says so.
    std::error_code error;
    fs::create_directories(dataDir, error);
    return {.viewSize = viewSizeFor(window),
            .resourceDir = fs::absolute(resourceDir, error),
            .dataDir = fs::absolute(dataDir, error),
            .language = language ? *language : systemLanguage()};
}
