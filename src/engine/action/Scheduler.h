// Steps everything that nodes have asked to happen over time: first the actions, then the per-step
// updates, then the timers, each in the order in which they were started. Nodes are its only
// users; the game goes through `Node::run` and `Node::schedule`.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/action/Action.h"

namespace engine {

/// A timer first fires at `delay`, or after one interval when that is 0, and runs `repeat` + 1
/// times. It fires at most once a step.
struct Timing {
    float interval = 0;
    int repeat = kForever;
    float delay = 0;
};

/// One action, update or timer of one node.
class Task : public Playback {
public:
    enum class Kind { Action, Update, Timer };

    Task(Node& owner, Kind kind, std::string name = {})
        : Playback{&owner}, kind(kind), name(std::move(name)) {}
    virtual ~Task() = default;

    virtual void step() = 0;
    virtual void setInterval(float /*seconds*/) {}
    /// Takes the task off its node. It is destroyed after the step, as it may be running.
    void stop();

    const Kind kind;
    const std::string name;
    ActionId id = ActionId::None;
};

class Scheduler {
public:
    ~Scheduler();

    ActionId addAction(Node& node, Action action);
    void addUpdate(Node& node);
    void addTimer(Node& node, std::string name, Timing timing, std::function<void()> function);

    void step();

private:
    Task& add(std::unique_ptr<Task> task);

    std::array<std::vector<std::unique_ptr<Task>>, 3> m_tasksByKind;
    unsigned long m_actionCount = 0;
};

}  // namespace engine
