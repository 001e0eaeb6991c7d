/*
 * Puts a desktop host under the game and checks that the answers set on the host come back through
 * SysHelper; the host goes into the settings before the relaunch.
 */
#include "desktop/DesktopHost.h"

#include "core/SysHelper.h"
#include "support/EngineTest.h"

namespace {

using DesktopHostTest = EngineTest;

TEST_F(DesktopHostTest, AnswersTheGamesCallsAsItIsTold) {
    const auto host = std::make_shared<DesktopHost>();
    settings.host = host;
    relaunch();
    SysHelper& game = *SysHelper::getInstance();

    std::vector<int> results;
    using enum DesktopHost::Video;
    for (const auto video : {Watched, Silent, Skipped}) {
        host->video = video;
        game.setFullScreenCB({&scene(), [&](int result) { results.push_back(result); }});
        game.showVideoAds(1);
        wait(1);
    }
    // Three videos give two results: Watched reports 1, Silent never calls back, and Skipped
    // reports 0.
    EXPECT_EQ(results, (std::vector{1, 0}));

    EXPECT_TRUE(game.hasNetwork());
    host->hasNetwork = false;
    EXPECT_FALSE(game.hasNetwork());
}

}  // namespace
