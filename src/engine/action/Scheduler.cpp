/*
 * Drives actions, updates and timers in fixed steps. The scheduler owns the tasks in one list per
 * kind, while each node keeps plain pointers to its own. Stopping a task marks it and takes it off
 * its node; the object itself lives until the end of a step, so a task may stop itself or others
 * while it runs.
 */
#include "engine/action/Scheduler.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace engine {
namespace {

constexpr double kExactStep = 1.0 / 60;

class ActionTask : public Task {
public:
    ActionTask(Node& owner, Action motion)
        : Task(owner, Kind::Action), m_motion(std::move(motion)) {}

    void start() { m_motion->start(*this); }

    void step() override {
        // Counted from whole steps, not summed, so rounding does not build up.
        const double elapsed = static_cast<double>(++m_steps) * kExactStep;
        if (elapsed + Motion::kSlack < m_motion->duration()) return m_motion->seek(*this, elapsed);
        m_motion->finish(*this);
        stop();
    }

private:
    Action m_motion;
    long m_steps = 0;
};

class UpdateTask : public Task {
public:
    explicit UpdateTask(Node& owner) : Task(owner, Kind::Update) {}
    void step() override { node->update(kStepSeconds); }
};

class TimerTask : public Task {
public:
    TimerTask(Node& owner, std::string name, Timing timing, std::function<void()> function)
        : Task(owner, Kind::Timer, std::move(name)),
          m_timing(timing),
          m_function(std::move(function)) {}

    void setInterval(float seconds) override { m_timing.interval = seconds; }

    // The first run waits for the delay if there is one, later runs for the interval. The repeat
    // count leaves out the first run: 2 makes three runs.
    void step() override {
        m_elapsed += kExactStep;
        const double due = m_timing.delay > 0 ? m_timing.delay : m_timing.interval;
        if (m_elapsed + Motion::kSlack < due) return;
        // No more than a step is carried, so a timer too quick for the steps builds up no debt.
        m_elapsed = std::min(m_elapsed - due, kExactStep);
        m_timing.delay = 0;
        // Stopped before its last run, so that the function may schedule the same name anew.
        if (m_timing.repeat != kForever && m_timing.repeat-- == 0) stop();
        m_function();
    }

private:
    Timing m_timing;
    std::function<void()> m_function;
    double m_elapsed = 0;
};

}  // namespace

void Task::stop() {
    // A second stop does nothing.
    if (!std::exchange(stopped, true)) std::erase(node->m_tasks, this);
}

// Takes the tasks off their nodes, whose pointers would otherwise dangle.
Scheduler::~Scheduler() {
    for (auto& tasks : m_tasksByKind) {
        for (auto& task : tasks) task->stop();
    }
}

Task& Scheduler::add(std::unique_ptr<Task> task) {
    task->node->m_tasks.push_back(task.get());
    return *m_tasksByKind[static_cast<int>(task->kind)].emplace_back(std::move(task));
}

// The action must not be empty. It is listed and has its id before it starts, and it reads its
// start state here, not at the next step.
ActionId Scheduler::addAction(Node& node, Action action) {
    auto task = std::make_unique<ActionTask>(node, std::move(action));
    ActionTask& added = *task;
    add(std::move(task)).id = ActionId{++m_actionCount};
    added.start();
    return added.id;
}

void Scheduler::addUpdate(Node& node) {
    add(std::make_unique<UpdateTask>(node));
}

void Scheduler::addTimer(Node& node, std::string name, Timing timing,
                         std::function<void()> function) {
    add(std::make_unique<TimerTask>(node, std::move(name), timing, std::move(function)));
}

void Scheduler::step() {
    // What is started during this step waits for the next.
    const std::array due{m_tasksByKind[0].size(), m_tasksByKind[1].size(), m_tasksByKind[2].size()};
    for (std::size_t kind = 0; kind < due.size(); ++kind) {
        // By index, as a task may add others and make the list grow.
        for (std::size_t i = 0; i < due[kind]; ++i) {
            Task& task = *m_tasksByKind[kind][i];
            // Off stage or paused, a task's time stands still.
            if (!task.stopped && task.node->isOnStage() && !task.node->isPaused()) task.step();
        }
    }
    for (auto& tasks : m_tasksByKind) {
        // Removed only now, so that the indices above hold throughout the step.
        std::erase_if(tasks, [](const auto& task) { return task->stopped; });
    }
}

}  // namespace engine
