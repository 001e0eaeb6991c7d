// vorgle-bench measures the game against its budgets. See docs/benchmark.md.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include "app/CommandLine.h"
#include "bench/FrameMeter.h"
#include "bench/Stopwatch.h"
#include "bench/Tour.h"
#include "drive/Errors.h"
#include "engine/base/Log.h"

using namespace bench;
using namespace drive;
using namespace engine;

namespace {

/// Of the gates whose first wave brings rain, it sends the most enemies.
constexpr int kBusiestGate = 67;

void report(const char* figure, double value) {
    std::printf("%-52s %8.2f\n", figure, value);
}

// A value equal to the budget meets it. One that is not a number fails the comparison, and so is
// printed as not met.
void reportAtMost(const char* figure, double value, double budget) {
    std::printf("%-52s %8.2f  at most %g: %s\n", figure, value, budget,
                value <= budget ? "met" : "NOT MET");
}

void reportAtLeast(const char* figure, double value, double budget) {
    std::printf("%-52s %8.2f  at least %g: %s\n", figure, value, budget,
                value >= budget ? "met" : "NOT MET");
}

std::unique_ptr<Window> openWindow(const LaunchOptions& options) {
    auto window = Window::open(LaunchOptions::kTitle, options.size, Window::Mode::Windowed);
    if (!window) throw Failure("the benchmark needs a display");
    return window;
}

Letterbox wholeWindow(const LaunchOptions& options) {
    return {Size(options.size.width, options.size.height), options.size};
}

/// From nothing to a shown frame of the game, or of an empty window.
double firstFrameMs(const LaunchOptions& options, bool withGame) {
    // The clock starts before the window opens, so opening it is part of both figures, and their
    // ratio compares like with like.
    const Stopwatch wall(Stopwatch::kWall);
    const auto window = openWindow(options);
    std::optional<Tour> tour;
    // One step is taken before the game's scene is drawn. The tour is declared after the window
    // and so is torn down before it.
    if (withGame) tour.emplace(options, RunKind::Live).player().step();
    window->renderer().draw(withGame ? director().scene() : nullptr, wholeWindow(options));
    window->present();
    // The time is read before the tour and the window are destroyed, so closing them is not
    // counted.
    return wall.ms();
}

double peakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives `ru_maxrss` in kilobytes, so 204800 becomes 200. It is a high-water mark that
    // never falls: a reading covers all that the process has done so far.
    return usage.ru_maxrss / 1024.0;
}

/// What the libraries, the GL context and its buffers take before the game has anything: an empty
/// window that has shown a few frames.
double emptyWindowPeakMegabytes(const LaunchOptions& options) {
    constexpr int kFrames = 10;
    const auto window = openWindow(options);
    for (int i = 0; i < kFrames; ++i) {
        window->renderer().draw(nullptr, wholeWindow(options));
        window->present();
    }
    return peakResidentMegabytes();
}

/// A process starts GL for the first time only once.
double inNewProcess(const std::function<double()>& measure) {
    // The child sends its result through this pipe as the raw bytes of one double, which works
    // because both ends are the same program.
    int channel[2];
    if (pipe(channel) != 0) throw Failure("cannot make a pipe");
    double result = 0;
    // Or the child's copy of what is waiting to be printed is printed too.
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        result = measure();
        // `_exit` leaves without running exit handlers or flushing the child's copy of the output
        // buffers.
        _exit(write(channel[1], &result, sizeof result) == sizeof result ? 0 : kExitFailed);
    }
    // The parent must close its own writing end. Otherwise a child that ends without an answer
    // would leave the `read` below waiting for ever, instead of returning 0 bytes.
    close(channel[1]);
    // The read waits for the child to write or to end. If the fork itself failed, nobody holds the
    // writing end, and this also comes out as not answered.
    const bool answered = read(channel[0], &result, sizeof result) == sizeof result;
    close(channel[0]);
    // Collects the ended child, so that the repeated launches leave no zombies.
    waitpid(child, nullptr, 0);
    if (!answered) throw Failure("the launch was not measured");
    return result;
}

void measureLaunch(const LaunchOptions& options) {
    constexpr int kTries = 5;
    // The fastest try counts, as other work on the machine can only add time: 80, 60 and 70 ms
    // give 60. Infinity lets the first try replace it.
    double empty = INFINITY, game = INFINITY;
    for (int i = 0; i < kTries; ++i) {
        // The two kinds take turns, so a slow spell of the machine is likely to touch both.
        empty = std::min(empty, inNewProcess([&] { return firstFrameMs(options, false); }));
        game = std::min(game, inNewProcess([&] { return firstFrameMs(options, true); }));
    }
    report("first frame of an empty window, ms", empty);
    report("first frame of the game, ms", game);
    // A game at 90 ms against an empty window at 60 gives 1.5, within the budget of 2.
    reportAtMost("  in empty windows", game / empty, 2);
    report("peak resident memory of an empty window, MB",
           inNewProcess([&] { return emptyWindowPeakMegabytes(options); }));
}

void reportBattle(const Frames& battle) {
    report("frames of battle", battle.step.count());
    report("  with rain, per cent", battle.rain.mean());
    reportAtMost("mean step, ms", battle.step.mean(), 0.3);
    report("main thread, one blended full-screen picture, ms", battle.yardstickMainThread.mean());
    report("main thread a frame, ms", battle.mainThread.mean());
    // Dividing by the yardstick makes the figure depend less on the speed of the machine: 3 ms a
    // frame against 2 ms gives 1.5. A battle of fewer than 20 frames has no yardstick, so its mean
    // is 0 and the budget is not met.
    reportAtMost("  in such pictures", battle.mainThread.mean() / battle.yardstickMainThread.mean(),
                 2);
    // This includes the step and the drawing, but neither `present` nor `prepareAhead`.
    report("  without the swap, ms", battle.untilDrawn.mean());
    reportAtMost("most draw calls", battle.drawCalls.most(), 25);
    report("all threads, one blended full-screen picture, ms", battle.yardstick.mean());
    report("all threads a frame, ms", battle.allThreads.mean());
    reportAtMost("  in such pictures", battle.allThreads.mean() / battle.yardstick.mean(), 3);
    // The maximum is judged here, so a single slow frame is enough to miss the budget.
    reportAtMost("longest frame by the wall clock, ms", battle.wall.most(), 33);
    report("  longest on the main thread, ms", battle.mainThread.most());
    reportAtMost("textures in battle, MB", battle.textureMegabytes.most(), 96);
}

void measureLivePlay(const LaunchOptions& options, int gate) {
    const auto window = openWindow(options);
    Tour tour(options, RunKind::Live);
    // The meter refers to both the player and the window. Being declared last it is destroyed
    // first, and can still unhook itself from the player.
    FrameMeter meter(tour.player(), *window);
    tour.browse();
    tour.enterGate(gate);
    // Taking the frames empties the meter, which keeps browsing and loading out of the battle's
    // figures.
    const Frames before = meter.takeFrames();
    tour.fight();
    const Frames battle = meter.takeFrames();
    tour.leaveVictoryPage();
    const Frames after = meter.takeFrames();

    reportBattle(battle);
    reportAtMost("textures on any screen, MB",
                 std::max({before.textureMegabytes.most(), battle.textureMegabytes.most(),
                           after.textureMegabytes.most()}),
                 96);
    // The yardstick is the benchmark's, not the game's, as with the textures.
    const double peak = peakResidentMegabytes();
    // The peak covers the whole of this process, but not the launches, which ran in children.
    report("peak resident memory, MB", peak);
    reportAtMost("  without the yardstick's picture", peak - meter.ownMegabytes(), 200);
}

void measureScriptedPlay(const LaunchOptions& options, int gate) {
    // The watch starts before the tour is made, so launching and loading count as cost too.
    const Stopwatch processor(Stopwatch::kAllThreads);
    Tour tour(options, RunKind::Repeatable);
    tour.enterGate(gate);
    tour.fight();
    // Game seconds are turned into milliseconds first: 300 seconds played for 1000 ms of processor
    // time is 300 times real time.
    reportAtLeast("scripted play without drawing, times real time",
                  1000 * tour.player().seconds() / processor.ms(), 200);
}

}  // namespace

int main(int argc, char** argv) {
    LaunchOptions options{.language = Language::English};
    int gate = kBusiestGate;
    CLI::App commandLine("Measures Zarn vs Vorgles against its budgets.", "vorgle-bench");
    commandLine.add_option("--gate", gate, "The gate to fight")->capture_default_str();
    if (const auto status = parseCommandLine(commandLine, argc, argv)) return *status;
    if (!options.checkResources()) return kExitBadUsage;
    // Sounds are decoded and mixed, but not heard.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    try {
        // The launches go first, while this process has not yet opened a window that the forked
        // children would inherit.
        measureLaunch(options);
        measureLivePlay(options, gate);
        measureScriptedPlay(options, gate);
        return 0;
    } catch (const Failure& error) {
        logLine(error.what());
        return kExitFailed;
    }
}
