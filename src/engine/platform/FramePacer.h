// Decides how many fixed steps each frame owes to real time. A slow frame is caught up with, a
// little at a time; a stall (loading, the background) is forgotten.
#pragma once

namespace engine {

class FramePacer {
public:
    static constexpr int kMostStepsAFrame = 4;

    /// How long there is still to wait for the next step.
    double secondsToWait(double now) const;
    /// At least one.
    int takeSteps(double now);

private:
    double m_nextStep = -1e9;
};

/// Sleeps until the pacer's next step is due, and takes the steps.
int awaitSteps(FramePacer& pacer);

}  // namespace engine
