// An action changes a node over time. `Action` is the value that the functions of Actions.h build
// and `Node::run` takes; `Motion` is what stands behind it.
#pragma once

#include <limits>
#include <memory>

namespace engine {

class Node;

/// The game advances in steps of this many seconds.
inline constexpr float kStepSeconds = 1.0f / 60;
/// As a count of loops or repeats.
inline constexpr int kForever = -1;

/// What a motion plays on. A callback may stop the action that called it, so a motion with several
/// members looks at `stopped` after each.
struct Playback {
    Node* node = nullptr;
    bool stopped = false;
};

class Motion {
public:
    static constexpr double kEndless = std::numeric_limits<double>::infinity();
    /// Durations are written as floats, and 0.1f is a hair more than six steps.
    static constexpr double kSlack = 1e-4;

    explicit Motion(double seconds) : m_duration(seconds > 0 ? seconds : 0) {}
    virtual ~Motion() = default;

    double duration() const { return m_duration; }

    /// Reads the start state. Called again for each round of a repeat.
    virtual void start(Playback&) {}
    /// Shows a moment before the end. Under an easing it may run backwards or leave the duration.
    virtual void seek(Playback&, double /*seconds*/) {}
    /// Shows the end. Called exactly once a round, unless the action is stopped.
    virtual void finish(Playback&) {}

private:
    double m_duration;
};

/// An empty action may stand in a sequence or a parallel action, and does nothing there.
using Action = std::unique_ptr<Motion>;

/// Names one running action, to stop it. Never reused.
enum class ActionId : unsigned long { None = 0 };

}  // namespace engine
