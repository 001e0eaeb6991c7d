// Both directions of the bridge, against a real Java machine in this process.
#include "app/java/JavaHost.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <thread>

#include "core/AdBanner.h"
#include "core/SysHelper.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;

// The Java machine handles its own segmentation faults, and is never shut down.
extern "C" const char* __asan_default_options() {
    return "handle_segv=0:detect_leaks=0";
}

namespace {

constexpr char kRecordingHost[] = "RecordingHost";

/// A process can start only one.
JNIEnv& java() {
    // Runs once, on the first call. A JNIEnv is valid only on the thread it belongs to, so later
    // callers must be on the thread that made the first call.
    static JNIEnv* const env = [] {
        // An array and not a literal, because JavaVMOption takes a pointer to non-const char.
        char classPath[] = "-Djava.class.path=" JAVA_CLASS_PATH;
        char checks[] = "-Xcheck:jni";
        JavaVMOption options[] = {{classPath}, {checks}};
        JavaVMInitArgs arguments{JNI_VERSION_10, std::size(options), options};
        JavaVM* machine = nullptr;
        void* started = nullptr;
        if (JNI_CreateJavaVM(&machine, &started, &arguments) != JNI_OK) std::abort();
        return static_cast<JNIEnv*>(started);
    }();
    return *env;
}

/// Sends the game's calls to a class of the test's choosing, and lists those that found no method.
struct WatchedHost : JavaHost {
    WatchedHost() : JavaHost(java()) {}

    bool call(const std::string& hostClass, const std::string& method,
              const std::vector<HostArgument>& arguments) override {
        // Without a standIn the call goes to the class the game named.
        const bool done = JavaHost::call(standIn.value_or(hostClass), method, arguments);
        if (!done) failed.push_back(method);
        return done;
    }
    // Unlike call, this records nothing in failed, so a test has to check the answer or the log.
    std::optional<bool> ask(const std::string& hostClass, const std::string& method) override {
        return JavaHost::ask(standIn.value_or(hostClass), method);
    }

    std::optional<std::string> standIn;
    std::vector<std::string> failed;
};

}  // namespace

class JavaHostTest : public EngineTest {
protected:
    JavaHostTest() { settings.host = host; }
    // The tests share one machine, and an exception left pending would upset the JNI calls of the
    // next one.
    void TearDown() override { EXPECT_FALSE(java().ExceptionCheck()); }

    static SysHelper& helper() { return *SysHelper::getInstance(); }

    void awaitVideo() {
        // The thread id is taken now, while the test's own thread registers the callback, and
        // compared when a result arrives.
        helper().setFullScreenCB({&scene(), [this, main = std::this_thread::get_id()](int result) {
                                      EXPECT_EQ(std::this_thread::get_id(), main);
                                      results.push_back(result);
                                  }});
    }

    std::shared_ptr<WatchedHost> host = std::make_shared<WatchedHost>();
    std::vector<int> results;
};

TEST_F(JavaHostTest, CallsArriveWithTheirArguments) {
    host->standIn = kRecordingHost;
    helper().showBannerAds();
    helper().startGameInGate(12);
    // The gem lies outside the basic multilingual plane, where JNI's modified UTF-8 differs from
    // standard UTF-8, so the name also tests the string conversion.
    helper().purchaseItem("钻💎", 2, -20);
    // The class name can be empty here because standIn replaces it.
    EXPECT_EQ(host->ask({}, "heardEverything"), true);
}

TEST_F(JavaHostTest, AMissingOrThrowingMethodGivesTheFallback) {
    for (const char* hostClass : {kRecordingHost, "NoSuchClass"}) {
        host->standIn = hostClass;
        log.clear();
        helper().useItem("bomb26", 1);
        EXPECT_THAT(log, ElementsAre());
        helper().closeBannerAds();
        helper().gamePaused();
        EXPECT_FALSE(java().ExceptionCheck());
        EXPECT_FALSE(helper().hasNetwork());
        EXPECT_TRUE(helper().isMusicOpened());
        // One line each for closeBannerAds, gamePaused, hasNetwork and isMusicOpened. The last two
        // also show their fallbacks, false and true.
        EXPECT_EQ(log, std::vector<std::string>(4, "no such method"));
    }
}

TEST_F(JavaHostTest, AVideoReportFromAJavaThreadReachesItsCallbackOnceOnTheMainThread) {
    host->standIn = kRecordingHost;
    awaitVideo();
    helper().showFullScreenAds("9");
    // Nothing may arrive inside the call itself; the report waits for the main loop. Two steps
    // must then give one result, not two.
    EXPECT_THAT(results, ElementsAre());
    step(2);
    EXPECT_THAT(results, ElementsAre(9));
}

TEST_F(JavaHostTest, TheShippedHostHasEveryMethod) {
    for (const auto operation :
         {&SysHelper::preloadBannerAds, &SysHelper::closeBannerAds,
          &SysHelper::preloadFullScreenAds, &SysHelper::preloadVideoAds, &SysHelper::closeVideoAds,
          &SysHelper::startAnalytics, &SysHelper::firstPageComplete, &SysHelper::gamePaused,
          &SysHelper::linkToGameScore, &SysHelper::linkToMoreGame, &SysHelper::openMoreGameForPelk,
          &SysHelper::exitGameForPelk}) {
        (helper().*operation)();
    }
    // Default arguments do not apply through a member pointer, so showBannerAds has to be given
    // its 1 here too.
    for (const auto operation : {&SysHelper::showBannerAds, &SysHelper::startGameInGate,
                                 &SysHelper::failGameInGate, &SysHelper::completeGameInGate}) {
        (helper().*operation)(1);
    }
    helper().useItem("help34", 1);
    helper().purchaseItem("bullet:gun=2", 1, 5);
    AdBanner::getInstance()->shareGame("title", "text");
    AdBanner::getInstance()->showBanner();
    // A missing hasNetwork would show as false, but isMusicOpened falls back to true, so it takes
    // the empty log below to prove that it was found.
    EXPECT_TRUE(helper().hasNetwork() && helper().isMusicOpened());
    EXPECT_THAT(host->failed, ElementsAre());
    EXPECT_THAT(log, ElementsAre());
    // The calls above include exitGameForPelk, and one step later the director must have ended.
    step();
    EXPECT_TRUE(director().hasEnded());
}

TEST_F(JavaHostTest, TheShippedHostReportsARewardedVideoAsWatched) {
    awaitVideo();
    helper().showFullScreenAds("9");
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    // The report comes in real time, so the loop keeps stepping to deliver it, and gives up after
    // a minute instead of hanging.
    while (results.empty() && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        step();
    }
    EXPECT_THAT(results, ElementsAre(SysHelper::kVideoWatched));
}

/// The game begins a run of its own here.
class JavaGameTest : public EngineTest {
    void SetUp() override {}
};

TEST_F(JavaGameTest, JavaRunsTheGameUntilItTellsItToExit) {
    // These have to be set before the game starts: SDL then needs no screen or sound device, and
    // the profile goes under the test's own directory.
    setenv("SDL_VIDEODRIVER", "offscreen", true);
    setenv("SDL_AUDIODRIVER", "dummy", true);
    setenv("XDG_DATA_HOME", settings.dataDir.c_str(), true);
    EXPECT_EQ(JavaHost(java()).ask(kRecordingHost, "playsUntilToldToExit"), true);
    EXPECT_TRUE(std::filesystem::exists(settings.dataDir + "/vorgle/profile.db"));
}
