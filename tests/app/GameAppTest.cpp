/*
 * Drives GameApp through launching, leaving and coming back, and checks what the player then
 * finds: saved coins and settings, music, fresh random numbers and the result of an ad.
 */
#include "app/GameApp.h"

#include "core/SoundMgr.h"
#include "core/SysHelper.h"
#include "data/GateMgr.h"
#include "desktop/DesktopHost.h"
#include "support/EngineTest.h"

using namespace engine;

class GameAppTest : public EngineTest {
protected:
    GameAppTest() { useBakedResources(); }

    GameApp app;
};

TEST_F(GameAppTest, TheProfileIsSavedOnGoingToTheBackgroundAndOnClosing) {
    for (const auto leave : {&GameApp::onEnterBackground, &GameApp::onClose}) {
        app.onLaunch();
        // Read anew in each pass, because the first pass has already added 3 to the saved profile.
        const int diamonds = wallet().getCurrCoin();
        wallet().buyCoin(3);
        (app.*leave)();
        relaunch();
        EXPECT_EQ(wallet().getCurrCoin(), diamonds + 3);
    }
}

TEST_F(GameAppTest, LeavingBeforeTheFirstGateDoesNotCostANewPlayerTheTutorial) {
    playerSettings().setWeather(false);
    app.onClose();
    relaunch();
    EXPECT_TRUE(logins().isBeginner());
    EXPECT_FALSE(playerSettings().getWeather());

    wallet().buyGold(-100);
    app.onClose();
    relaunch();
    // This rests on a new player's 500 gold, less the 100 just spent.
    EXPECT_EQ(wallet().getCurrGold(), 400);
}

TEST_F(GameAppTest, ComingBackResumesTheMusicUnlessTheSoundIsOff) {
    const auto isMusicBackAfterATrip = [this] {
        app.onEnterBackground();
        // The || inside EXPECT_FALSE demands that both the music and the loop have stopped.
        EXPECT_FALSE(audio().isMusicPlaying() || director().isLooping());
        app.onEnterForeground();
        EXPECT_TRUE(director().isLooping());
        return audio().isMusicPlaying();
    };
    app.onLaunch();
    EXPECT_TRUE(isMusicBackAfterATrip());
    playerSettings().setSoundOn(false);
    EXPECT_FALSE(isMusicBackAfterATrip());

    relaunch();
    app.onLaunch();
    // The sound setting was saved, so the new launch starts silent.
    EXPECT_FALSE(audio().isMusicPlaying());
    EXPECT_FALSE(isMusicBackAfterATrip());
    playerSettings().setSoundOn(true);
    EXPECT_TRUE(audio().isMusicPlaying());
}

TEST_F(GameAppTest, EachLaunchHasItsOwnLuck) {
    app.onLaunch();
    const int first = randomBelow(1'000'000);
    // Puts the two launches at different times; the test says nothing of two launches at the same
    // one.
    clock->shiftWallClock(1);
    relaunch();
    app.onLaunch();
    EXPECT_NE(randomBelow(1'000'000), first);
}

TEST_F(GameAppTest, TheDesktopRewardsAVideoButNotAPlainAd) {
    settings.host = std::make_shared<DesktopHost>();
    relaunch();
    int result = 0;
    SysHelper::getInstance()->setFullScreenCB({&scene(), [&](int heard) { result = heard; }});
    SysHelper::getInstance()->showFullScreenAds("3");
    wait(1);
    // Still the initial 0, so no other result was heard for "3".
    EXPECT_EQ(result, 0);
    SysHelper::getInstance()->showFullScreenAds("9");
    wait(1);
    EXPECT_EQ(result, SysHelper::kVideoWatched);
}
