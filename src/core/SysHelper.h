// The game's side of the bridge to its host: ads, analytics, links, two queries and leaving. The
// host answers a rewarded video with `videoFinished`, which pays out to one waiting callback.
#pragma once

#include <string>

#include "engine/base/CallBackDef.h"

class SysHelper {
public:
    static constexpr char kHostClass[] = "com/vq/tarrow3/JniTestHelper";
    /// The result of a video that was watched to its end.
    static constexpr int kVideoWatched = 1;

    static SysHelper* getInstance();

    // The switches of this edition.
    static constexpr bool isAnalyticsOn() { return true; }
    static constexpr bool isInPELK() { return false; }
    static constexpr bool isInQuorvel() { return false; }
    static constexpr bool isInHalvvex() { return false; }

    void preloadBannerAds();
    void showBannerAds(int kind = 1);
    void closeBannerAds();
    void preloadFullScreenAds();
    void showFullScreenAds(const std::string& slot);
    void preloadVideoAds();
    void showVideoAds(int kind);
    void closeVideoAds();

    /// Replaces the callback that waits for a video's result.
    void setFullScreenCB(engine::CallBackDef<int> callback) { m_videoCallback = callback; }
    /// Any thread may report. The callback hears it once, on the main thread, in the next step.
    static void videoFinished(int result);

    void startAnalytics();
    void startGameInGate(int gate);
    void failGameInGate(int gate);
    void completeGameInGate(int gate);
    void useItem(const std::string& item, int count);
    void purchaseItem(const std::string& event, int count, int price);

    void firstPageComplete();
    void gamePaused();
    void linkToGameScore();
    void linkToMoreGame();
    void openMoreGameForPelk();
    void exitGameForPelk();
    bool hasNetwork();
    bool isMusicOpened();

    std::string getWritableDir() const;
    std::string getScreenShotName() const;

private:
    engine::CallBackDef<int> m_videoCallback;
};
