// Someone in front of the running game, who can do only what a person could: look, wait, touch,
// type, switch away and start it again. Commands and bots are written in these terms. Points are
// window pixels from the top left; what goes wrong throws `Failure`.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "app/LaunchOptions.h"
#include "desktop/DesktopHost.h"
#include "drive/Screen.h"
#include "engine/audio/AudioTap.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/WindowInput.h"

namespace drive {

struct StepTimes {
    long count = 0;
    double totalSeconds = 0;
    double longestSeconds = 0;
};

/// A live run loads, saves and sounds as the shipped game does, and so does not repeat exactly.
enum class RunKind { Repeatable, Live };

class Player {
public:
    static constexpr float kPatience = 30;

    /// Stores the values in the profile and launches the game.
    /// A live run with a tap keeps true speed, so that the tap hears the game as it is played.
    Player(LaunchOptions options, engine::VirtualClock clock,
           const std::map<std::string, std::string>& storedValues,
           RunKind kind = RunKind::Repeatable, std::shared_ptr<engine::AudioTap> tap = {});
    ~Player();

    // Looking
    Screen look() const { return Screen(letterbox()); }
    /// The target, which must show.
    Sight see(const Target& target) const;
    engine::Letterbox letterbox() const { return {engine::viewSize(), m_options.size}; }
    /// Draws the current frame with the real renderer.
    engine::Image drawFrame();

    // Waiting
    /// Fails if the game has asked for something that the resources lack.
    void step();
    void wait(float seconds);
    /// Runs until the condition holds; false if it still does not after that long.
    bool waitFor(const std::function<bool()>& condition, float seconds = kPatience);
    void waitUntilShown(const Target& target, float seconds = kPatience);
    void waitUntilGone(const Target& target, float seconds = kPatience);
    /// Game time since the first launch.
    double seconds() const { return m_clock->monotonicSeconds(); }

    // Touching
    void press(int finger, engine::Point point);
    void move(int finger, engine::Point point);
    void release(int finger);
    void tap(engine::Point point);
    void tap(const Target& target) { tap(see(target).center); }
    void drag(engine::Point from, engine::Point to, float seconds, int finger = 0);

    // The device
    engine::AppRun& app() { return *m_run; }
    DesktopHost& host() { return *m_host; }
    /// Closes the game, lets days pass, and launches it on the same profile.
    void relaunch(int days);
    /// Closes the game as closing its window does.
    void close();
    /// From now on every step is shown in a window, at true speed.
    void showInWindow();

    /// Every step is handed to the wrapper, which must take it; an empty one ends that.
    using StepWrapper = std::function<void(const std::function<void()>& takeStep)>;
    void wrapSteps(StepWrapper wrapper) { m_stepWrapper = std::move(wrapper); }

    /// Those since the last call.
    StepTimes takeStepTimes() { return std::exchange(m_stepTimes, {}); }
    void checkNothingIsMissing() const;
    /// From now on what the resources lack is only logged, as in the shipped game.
    void overlookMissing() { m_mindsMissing = false; }

private:
    void launch(const std::map<std::string, std::string>& storedValues = {});
    void showStep();

    LaunchOptions m_options;
    RunKind m_kind;
    std::shared_ptr<engine::AudioTap> m_tap;
    std::shared_ptr<engine::VirtualClock> m_clock;
    std::shared_ptr<DesktopHost> m_host = std::make_shared<DesktopHost>();
    std::string m_missing;
    bool m_mindsMissing = true;
    StepTimes m_stepTimes;
    StepWrapper m_stepWrapper;
    engine::FramePacer m_pacer;
    int m_stepsOwed = 0;
    std::unique_ptr<engine::Window> m_window;
    std::unique_ptr<engine::AppRun> m_run;
};

}  // namespace drive
