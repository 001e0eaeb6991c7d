/*
 * Checks how themes, strings and frame animations are looked up, built and played. The fixture
 * writes small resource files in which entries are doubled, nameless or absent, and each test then
 * asks for them through the same helpers the game uses. Animations take two steps: registering
 * only names the files, and the first request builds the animation from them. Playback is measured
 * against a walk of three frames of 0.1 s, so one pass lasts 0.3 s.
 */
#include "core/Resources.h"

#include <gmock/gmock.h>

#include "core/Shadows.h"
#include "core/ThemeMgr.h"
#include "engine/base/Log.h"
#include "engine/drawing/SpriteFrameCache.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;

class ResourcesTest : public EngineTest {
protected:
    ResourcesTest() {
        // Collects each report as kind and name, so that tests can check both the wording and that
        // nothing is reported twice.
        watchMissing([this](auto kind, auto name) { missing.push_back(concat(kind, " ", name)); });
        // The doubled b and the second default theme are there on purpose: the first b must win,
        // and the c of the late theme must not fill the empty c of the first.
        writeResource(UiResMgr::kThemeFile, R"(<themes>
            <theme name="chinese"><a>a_zh.png</a></theme>
            <theme><a>nameless.png</a></theme>
            <theme name="default"><a>a.png</a><b>b.png</b><b>second.png</b><c/></theme>
            <theme name="default"><c>late.png</c></theme></themes>)");
        writeResource(UiResMgr::kLangFile, R"(<langs>
            <lang><s num="1">nameless</s></lang>
            <lang name="english"><s num="1">one</s><s num="2">two</s><s num="2">2</s><s>3</s></lang>
            <lang name="chinese"><s num="1">一</s></lang></langs>)");
        writeSheet();
        describeWalk("");
    }
    // The hook captures this, so it has to be taken away before the fixture is gone.
    ~ResourcesTest() override { watchMissing({}); }

    void writeSheet() {
        std::string frames;
        for (int number = 1; number <= 3; ++number) {
            frames += concat("<key>walk", number, ".png</key><dict><key>sourceWidth</key>",
                             "<integer>8</integer></dict>");
        }
        writeResource("sheet.plist",
                      "<plist><dict><key>frames</key><dict>" + frames + "</dict></dict></plist>");
        Image({8, 8}).write(settings.resourceDir + "/sheet.png");
    }

    // The first entry of a key wins, so whatever stands in extra overrides the usual value after
    // it: an end of 4 placed here beats the 3 below.
    void describeWalk(const std::string& extra) {
        writeResource("walk.xml", "<a>" + extra +
                                      "<start>1</start><end>3</end><prefix>walk</prefix>"
                                      "<postfix>.png</postfix><frameTime>0.1</frameTime></a>");
    }

    // With loadSheet false the animation is known, but its frames are not there until the test
    // adds the sheet itself.
    static void registerWalk(bool loadSheet = true) {
        UiResMgr::getInstance()->loadFrameAnimation(
            {"walk", "walk.xml", "sheet.plist", "sheet.png", loadSheet});
    }

    BasAnimSprite* addWalker() {
        registerWalk();
        return scene().addChild(animSprite("walk"));
    }

    std::vector<std::string> missing;
};

TEST_F(ResourcesTest, AnEnglishDeviceGetsTheDefaultThemeAndTheFirstEntryOfEachKey) {
    UiResMgr::getInstance()->init();
    EXPECT_EQ(themeImage("a"), "a.png");
    EXPECT_EQ(themeImage("b"), "b.png");
    EXPECT_EQ(langString(1), "one");
    EXPECT_EQ(langString(2), "two");
    EXPECT_EQ(localizedPicture("won"), "won_en.png");
}

TEST_F(ResourcesTest, AChineseDeviceFallsBackForWhatItsTablesLack) {
    settings.language = Language::Chinese;
    relaunch();
    UiResMgr::getInstance()->init();
    // A name that no table has must leave the device's own choice in force.
    UiResMgr::getInstance()->getUiThemeMgr()->setUseTheme("unknown");
    UiResMgr::getInstance()->getLangDef()->setUseLang("unknown");
    EXPECT_EQ(themeImage("a"), "a_zh.png");
    EXPECT_EQ(themeImage("b"), "b.png");
    EXPECT_EQ(langString(1), "一");
    EXPECT_EQ(langString(2), "two");
    EXPECT_EQ(localizedPicture("won"), "won.png");
}

TEST_F(ResourcesTest, WhatIsMissingIsReportedOnceAndComesBackEmpty) {
    UiResMgr::getInstance()->init();
    EXPECT_EQ(themeSprite("c")->contentSize(), Size());
    EXPECT_EQ(langString(3), "");
    EXPECT_EQ(loopingSprite("swim")->actionCount(), 0);
    EXPECT_THAT(missing, ElementsAre("theme key c", "string 3", "animation swim"));
}

TEST_F(ResourcesTest, AnAnimationIsBuiltOnceOnItsFirstRequest) {
    // The sheet ends at walk3.png, so the fourth frame is logged as an error and left out; the
    // length stays 3 × 0.1 s.
    describeWalk("<firstFrame>walk2.png</firstFrame><end>4</end>");
    registerWalk();
    EXPECT_EQ(uilib::ThemeMgr::getInstance()->getAnimSpriteByName("walk"), nullptr);
    EXPECT_EQ(animSprite("walk")->appearance().picture, "walk2.png");
    EXPECT_THAT(log, ElementsAre("error=walk4.png"));

    // With the description emptied, a second build would have no frames. The unchanged length
    // shows that the first one was kept.
    writeResource("walk.xml", "");
    EXPECT_FLOAT_EQ(animSprite("walk")->getOnceLoopTime(), 0.3f);
    EXPECT_EQ(UiResMgr::getInstance()->getFrameSpriteTotalFrame("walk").steps, 12);
    EXPECT_NE(uilib::ThemeMgr::getInstance()->getAnimSpriteByName("walk"), nullptr);
}

TEST_F(ResourcesTest, AFrameThatWouldLastForMinutesIsDamageAndTheEffectEndsAtOnce) {
    describeWalk("<frameTime>99</frameTime>");
    // A weak reference, since the sprite is expected to be destroyed while the test still looks at
    // it.
    const Weak<BasAnimSprite> sprite = addWalker();
    sprite->playOnceAndRemove();
    wait(0.1f);
    EXPECT_FALSE(sprite);
    EXPECT_THAT(log, ElementsAre("walk.xml: a frame cannot last 99 s; using 0"));
}

TEST_F(ResourcesTest, AnAnimationAskedForBeforeItsSheetArrivesIsBuiltAgain) {
    registerWalk(false);
    // Built without frames, it has no length. Such a result must not be kept, or the sheet that
    // arrives next would change nothing.
    EXPECT_EQ(animSprite("walk")->getOnceLoopTime(), 0);
    spriteFrames().addSheet("sheet.plist", "sheet.png");
    EXPECT_FLOAT_EQ(animSprite("walk")->getOnceLoopTime(), 0.3f);
}

TEST_F(ResourcesTest, AFinishCallbackTakesThePlaceOfRemoval) {
    const Weak<BasAnimSprite> plain = addWalker();
    const Weak<BasAnimSprite> owned = addWalker();
    std::vector<BasAnimSprite*> finished;
    owned->setAnimFinishCB({&scene(), [&](BasAnimSprite* sprite) { finished.push_back(sprite); }});
    plain->playOnceAndRemove();
    owned->playOnceAndRemove();

    // Just short of the 0.3 s of one pass; the next wait goes beyond it to 0.35 s.
    wait(0.25f);
    EXPECT_TRUE(plain->isRunning());
    wait(0.1f);
    EXPECT_FALSE(plain);
    ASSERT_TRUE(owned);
    EXPECT_THAT(finished, ElementsAre(owned.get()));
    EXPECT_FALSE(owned->isRunning());
}

TEST_F(ResourcesTest, EndingStopsOnTheCurrentFrameWithoutTheCallback) {
    BasAnimSprite* sprite = addWalker();
    sprite->setAnimFinishCB({&scene(), [] { FAIL(); }});
    // Played backwards the walk begins at walk3.png, and after 0.05 s that frame is still showing,
    // so ending there must leave it in place.
    sprite->setReverse(true);
    sprite->playInLoop(1);
    wait(0.05f);
    sprite->end();
    wait(1);
    EXPECT_FALSE(sprite->isRunning());
    EXPECT_EQ(sprite->appearance().picture, "walk3.png");
}

// Both sprites use the one animation registered as walk. The second play sets its loop count to 1
// while the first is running, which must not cut the first short. Only when the first is started
// again does it take up the new count and finish within the second.
TEST_F(ResourcesTest, APlayKeepsTheLoopCountThatTheSharedAnimationHadAtItsStart) {
    BasAnimSprite* endless = addWalker();
    BasAnimSprite* once = addWalker();
    endless->playInLoop(kForever);
    once->playInLoop(1);
    wait(1);
    EXPECT_TRUE(endless->isRunning());
    EXPECT_FALSE(once->isRunning());

    endless->start();
    wait(1);
    EXPECT_EQ(endless->actionCount(), 0);
}

TEST_F(ResourcesTest, AShadowIsABlackCopyBehindItsSprite) {
    spriteFrames().addSheet("sheet.plist", "sheet.png");
    const Sprite* sprite = createSpriteFrameWithShadow("walk1.png", color::kRed, {2, -3});
    const Node* shadow = sprite->children().at(0);
    EXPECT_EQ(shadow->worldBox(), sprite->worldBox().movedBy({2, -3}));
    EXPECT_EQ(shadow->color(), color::kBlack);
    // A negative order places a child behind its parent; otherwise the black copy would cover the
    // sprite.
    EXPECT_LT(shadow->zOrder(), 0);
}
