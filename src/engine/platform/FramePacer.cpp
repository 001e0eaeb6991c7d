#include "engine/platform/FramePacer.h"

#include <algorithm>
#include <thread>

#include "engine/action/Action.h"
#include "engine/base/Clock.h"
#include "engine/base/LoadingTime.h"

namespace engine {
namespace {

constexpr double kStallSeconds = 0.2;
/// A step may be this early, so that the jitter of a 60 Hz display does not skip and double steps.
constexpr double kLeeway = kStepSeconds / 4;

}  // namespace

double FramePacer::secondsToWait(double now) const {
    return std::max(0.0, m_nextStep - kLeeway - now);
}

int FramePacer::takeSteps(double now, double loadingSeconds) {
    // A load excuses a frame for being late, but does not hold back one that is on time.
    m_nextStep += std::clamp(now - m_nextStep, 0.0, loadingSeconds);
    if (now - m_nextStep > kStallSeconds) m_nextStep = now;
    const int owed = 1 + static_cast<int>(std::max(0.0, now - m_nextStep) / kStepSeconds);
    m_nextStep += owed * double{kStepSeconds};
    return std::min(owed, kMostStepsAFrame);
}

int awaitSteps(FramePacer& pacer) {
    const SystemClock clock;
    const double seconds = pacer.secondsToWait(clock.monotonicSeconds());
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    return pacer.takeSteps(clock.monotonicSeconds(), takeLoadingSeconds());
}

}  // namespace engine
