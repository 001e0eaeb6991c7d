/*
 * Carries one run from its start to its teardown, through a single current director that the free
 * functions reach. Work posted from other threads waits in a queue under a mutex; each step
 * empties it, runs the scheduler, frees unowned objects, then runs what waited for that.
 */
#include "engine/scene/Director.h"

#include <cassert>
#include <mutex>
#include <vector>

#include "engine/base/Instance.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

std::mutex postMutex;
std::vector<std::function<void()>> postedWork;
Director* currentDirector = nullptr;

// The work is run after the lock is released, so it may post more, which then waits for the next
// step.
std::vector<std::function<void()>> takePostedWork() {
    const std::lock_guard lock(postMutex);
    return std::exchange(postedWork, {});
}

void setCurrentDirector(Director* director) {
    const std::lock_guard lock(postMutex);
    currentDirector = director;
    postedWork.clear();
}

}  // namespace

Director::Director(RunSettings settings) : m_settings(std::move(settings)) {
    assert(!currentDirector && "one run at a time");
    setCurrentDirector(this);
}

Director::~Director() {
    runScene(nullptr);
    takePostedWork();
    // Destroying an instance may let go of further objects, so freeing and destroying alternate
    // until no instance is left. The director stays current meanwhile, for destructors that ask
    // for it.
    do {
        Object::freeUnowned();
    } while (detail::destroyNewestInstance());
    setCurrentDirector(nullptr);
}

void Director::runScene(Node* scene) {
    if (m_scene) {
        m_scene->leaveStage();
        m_scene->cleanUp();
    }
    m_scene = scene;
    if (scene) scene->enterStage();
}

void Director::step() {
    if (!m_looping) return;
    ++m_stepCount;
    m_settings.clock->onStep(1.0 / 60);
    for (const auto& work : takePostedWork()) work();
    instance<Scheduler>().step();
    Object::freeUnowned();
    // Taking the list first lets this work queue more, for the end of the next step.
    for (const auto& work : std::exchange(m_afterFreeing, {})) work();
}

Director& director() {
    assert(currentDirector && "no run has begun");
    return *currentDirector;
}

void noteDrawing() {
    if (currentDirector) currentDirector->countDrawing();
}

void postToMainThread(std::function<void()> work) {
    const std::lock_guard lock(postMutex);
    if (currentDirector) postedWork.push_back(std::move(work));
}

}  // namespace engine
