/*
 * Takes the game from its command line to its exit status. `main` parses the options and hands
 * them to `run`, which checks the resources, locks the data folder and opens the window before it
 * launches `GameApp`. `playUntilClosed` then loops over events, steps and frames until the run is
 * closed. A start that fails for want of resources or of a free data folder is also told in a box.
 */
#include "app/WindowedGame.h"

#include <thread>

#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "engine/base/Log.h"
#include "engine/platform/FolderLock.h"
#include "engine/platform/ForcedClose.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/WindowInput.h"

using namespace engine;

namespace {

/// In the background the window is only repainted, and seldom.
constexpr std::chrono::milliseconds kBackgroundPause(80);

void playUntilClosed(Window& window, AppRun& run) {
    WindowInput input(window, run, LaunchOptions::kFireButton);
    FramePacer pacer;
    while (run.isOpen()) {
        // The pacer says how many steps are due, so one picture may follow several steps or none.
        const int steps = awaitSteps(pacer);
        input.handleEvents();
        if (isCloseForced()) run.close();
        for (int i = 0; i < steps; ++i) run.step();
        // An event, a forced close or a step may have closed the run, and then there is nothing
        // more to show.
        if (run.isOpen()) window.showFrame();
        if (run.isInBackground()) {
            std::this_thread::sleep_for(kBackgroundPause);
            // A fresh pacer carries no timing over from before the sleep.
            pacer = {};
        }
    }
}

/// Why the game will not start, for a player who started it from a launcher and sees no terminal:
/// in a box, in the player's language.
void sayInBox(const LaunchOptions& options, const std::string& english,
              const std::string& chinese) {
    const bool inChinese = options.language.value_or(systemLanguage()) == Language::Chinese;
    Window::showError(LaunchOptions::kTitle, inChinese ? chinese : english);
}

void sayAlreadyRunning(const LaunchOptions& options) {
    const std::string& folder = options.dataDir;
    logLine("the game is already running on the data folder ", folder,
            "; close it first, or give this one another folder with --data-dir");
    sayInBox(options,
             concat("The game is already running on the data folder ", folder,
                    ".\nClose that one first, or give this one another folder with --data-dir."),
             concat("游戏已经在数据文件夹 ", folder,
                    " 上开着了。\n请先关掉那一个，或者用 --data-dir 给这一个换个文件夹。"));
}

void sayResourcesMissing(const LaunchOptions& options) {
    const std::string& folder = options.resourceDir;
    sayInBox(options,
             concat("The game's pictures and sounds are not in ", folder,
                    ".\nBuild them first, or give their folder with --resources."),
             concat("游戏的图片和声音不在 ", folder,
                    " 里。\n请先把它们构建出来，或者用 --resources 指明它们所在的文件夹。"));
}

}  // namespace

int WindowedGame::main(int argc, char** argv, std::shared_ptr<HostBridge> host) {
    LaunchOptions options;
    CLI::App commandLine("Zarn vs Vorgles: guard the treasure ship through 70 gates.", "vorgle");
    addLaunchOptions(commandLine, options);
    commandLine.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    commandLine.set_version_flag("--version", "vorgle " VORGLE_VERSION);
    // A status of 0, as after --help or --version, ends the program here too, before anything is
    // opened.
    if (const auto status = parseCommandLine(commandLine, argc, argv)) return *status;

    return WindowedGame(options, std::move(host)).run() ? 0 : kExitFailed;
}

bool WindowedGame::run() const {
    // The comma shows the message first and then yields false.
    if (!m_options.checkResources()) return sayResourcesMissing(m_options), false;
    // Held until the game has closed and saved.
    const FolderLock lock(m_options.dataDir);
    if (lock.isTaken()) return sayAlreadyRunning(m_options), false;
    watchForForcedClose();
    const auto mode = m_options.fullscreen ? Window::Mode::Fullscreen : Window::Mode::Windowed;
    const std::unique_ptr<Window> window =
        Window::open(LaunchOptions::kTitle, m_options.size, mode);
    if (!window) return false;

    // The view follows the size that the window really got, which may differ from the one asked
    // for, as in fullscreen.
    RunSettings settings = m_options.runSettings(window->size());
    settings.host = m_host;
    AppRun run(std::move(settings));
    if (!run.launch(std::make_unique<GameApp>())) return false;
    // The listener holds `run` by reference, so it must be taken back before `run` goes out of
    // scope. On return the run is destroyed first, then the window, and the lock last.
    setWindowLostListener([&run] { run.leave(); });
    playUntilClosed(*window, run);
    setWindowLostListener(nullptr);
    return true;
}
