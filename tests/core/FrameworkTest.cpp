/*
 * Exercises thread events, the server front end and the random streams through their public calls.
 * Worker notes which thread ran it, and Recorder keeps each event it hears together with the id it
 * was registered under, so the tests can tell the registrations of one listener apart.
 */
#include <gmock/gmock.h>

#include "core/framework/BasThread.h"
#include "core/framework/ClientSrandGen.h"
#include "core/framework/ServerInterface.h"
#include "support/EngineTest.h"

using testing::ElementsAre;
using testing::Pair;

namespace {

struct Worker : BasThread {
    void run() override { ranOn = std::this_thread::get_id(); }

    // Starts as the creating thread's id, so the test also fails if run() is never called.
    std::thread::id ranOn = std::this_thread::get_id();
};

struct Recorder : BasListener {
    void onEvent(int id, const BasEvent& event, const std::any&) override {
        heard.emplace_back(id, event.childType());
    }

    std::vector<std::pair<int, int>> heard;
};

}  // namespace

using FrameworkTest = EngineTest;

TEST_F(FrameworkTest, AThreadsStartReachesTheListenersWhoseMasksMeetIt) {
    Recorder recorder;
    Worker worker;
    EXPECT_FALSE(worker.registerListener(0, BasEvent::kThread, 1, nullptr));
    worker.registerListener(1, BasEvent::kThread, 1, &recorder);
    worker.registerListener(2, BasEvent::kNetwork, 1, &recorder);
    worker.registerListener(3, BasEvent::kThread, 2, &recorder);
    worker.registerListener(4, BasEvent::kThread | BasEvent::kNetwork, 3, &recorder);
    // Registration 4 names the same recorder and is still heard below, so one call does not remove
    // all of a listener's registrations.
    worker.unregisterListener(&recorder);
    worker.start();
    // Must come before ranOn is read, as the other thread writes it.
    worker.finish();
    EXPECT_THAT(recorder.heard, ElementsAre(Pair(4, ThreadEvent::kStarted)));
    EXPECT_NE(worker.ranOn, std::this_thread::get_id());
}

TEST_F(FrameworkTest, TheServerFrontEndRunsWithoutAParent) {
    int updates = 0;
    ServerInterface::getInstance()->setListener(ServerInterface::Topic::Update,
                                                {&scene(), [&] { ++updates; }});
    step(3);
    EXPECT_EQ(updates, 3);
}

TEST_F(FrameworkTest, EachRandomStreamRunsFromItsOwnShareOfTheSeed) {
    EXPECT_EQ(myrand(), 16838);
    EXPECT_EQ(myrand(), 5758);

    // Seed 9 gives the three streams the seeds 9, 4 and 3, as whole division by 1, 2 and 3 does.
    const auto firstOf = [](unsigned seed) { return RandomStream{seed}.next(); };
    ClientSrandGen streams(9);
    EXPECT_EQ(streams.mapRand(), firstOf(9));
    EXPECT_EQ(streams.shootRand(), firstOf(4));
    EXPECT_EQ(streams.unorderRand(), firstOf(3));
}
