/*
 * Feeds a frame pacer made-up clock times and counts the game steps it hands out, 60 a second, on
 * displays of different speeds, with jitter, after stalls and after loading.
 */
#include "engine/platform/FramePacer.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(FramePacerTest, TheGameRunsAtTrueSpeedOnAnyDisplay) {
    for (const double hertz : {20.0, 59.94, 75.0, 144.0, 5000.0}) {
        FramePacer pacer;
        int steps = 0;
        for (double now = 0; now < 10; now += 1 / hertz) {
            // The wait is added to the clock, as a real loop would sleep before its step. At 20 Hz
            // no wait can help, and a frame must take three steps.
            now += pacer.secondsToWait(now);
            steps += pacer.takeSteps(now);
        }
        EXPECT_NEAR(steps, 600, 3) << hertz;
    }
}

TEST(FramePacerTest, JitterAndStallsAreNotChargedAndCatchingUpIsCapped) {
    FramePacer pacer;
    for (int frame = 0; frame < 60; ++frame) {
        // Frames come alternately 2 ms late and 2 ms early, so the gaps are about 12.7 and 20.7
        // ms.
        const double now = frame / 60.0 + (frame % 2 ? -0.002 : 0.002);
        EXPECT_NEAR(pacer.secondsToWait(now), 0, 1e-4);
        EXPECT_EQ(pacer.takeSteps(now), 1);
    }
    // About 0.17 s have passed, some ten steps, of which the cap lets few through. The rest is
    // dropped, as the single step 10 ms later shows.
    EXPECT_EQ(pacer.takeSteps(1.15), FramePacer::kMostStepsAFrame);
    EXPECT_EQ(pacer.takeSteps(1.16), 1);
    EXPECT_EQ(pacer.takeSteps(30), 1);
}

TEST(FramePacerTest, LoadingExcusesALateFrameAndHoldsBackNoneThatIsOnTime) {
    struct Case {
        double late;
        double loading;
        int steps;
    };
    constexpr double kDue = 1 / 60.0;
    // Loading time is taken off the lateness: 2.5 - 1 = 1.5 steps late and the one due make 2.5,
    // so two are taken.
    for (const auto [late, loading, steps] :
         {Case{0.15, 0.15, 1}, {0.2, 0.1, FramePacer::kMostStepsAFrame}, {2.5 * kDue, kDue, 2}}) {
        FramePacer pacer;
        pacer.takeSteps(0);
        EXPECT_EQ(pacer.takeSteps(kDue + late, loading), steps) << late << " " << loading;
    }

    FramePacer loaded;
    FramePacer unloaded;
    for (FramePacer* pacer : {&loaded, &unloaded}) pacer->takeSteps(0);
    loaded.takeSteps(kDue, 0.01);
    unloaded.takeSteps(kDue);
    EXPECT_EQ(loaded.secondsToWait(kDue), unloaded.secondsToWait(kDue));
}

}  // namespace
}  // namespace engine
