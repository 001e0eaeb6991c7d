// Decides how many fixed steps each frame owes to real time. A slow frame is caught up with, a
// little at a time; loading and any other stall (the background) are forgotten.
#pragma once

namespace engine {

class FramePacer {
public:
    static constexpr int kMostStepsAFrame = 4;

    /// How long there is still to wait for the next step.
    double secondsToWait(double now) const;
    /// At least one. Time spent loading since the last call is owed no steps.
    int takeSteps(double now, double loadingSeconds = 0);

private:
    double m_nextStep = -1e9;
};

/// Sleeps until the pacer's next step is due, and takes the steps, leaving out the time that this
/// thread has spent loading.
int awaitSteps(FramePacer& pacer);

}  // namespace engine
