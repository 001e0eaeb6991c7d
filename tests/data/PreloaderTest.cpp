/*
 * Checks the chain that loads animations little by little while the game runs. initGameData()
 * comes first and loadWeaponAuto() then starts the weapon sheets, with wait() and step() moving
 * the time on. Other tests hurry the chain at many moments, read the list of languages and spread
 * the animations of a baked sheet over its table entries.
 */
#include "core/SysSetting.h"
#include "core/UiResMgr.h"
#include "data/GameDataMgr.h"
#include "data/SheetDef.h"
#include "support/EngineTest.h"

using namespace engine;

/// Runs on empty resources: a sheet that fails to load must not stop the chain.
class PreloaderTest : public EngineTest {
protected:
    static GameDataMgr& preloader() { return *GameDataMgr::getInstance(); }

    static bool isRegistered(const std::string& name) {
        return UiResMgr::getInstance()->getAnimSpriteByName(name) != nullptr;
    }
};

TEST_F(PreloaderTest, TheMenusAnimationsComeAtOnceAndTheRestInPairsAfterAPause) {
    preloader().initGameData();
    // A second call must do no harm: a single loadOneData() below still completes the first part.
    preloader().initGameData();
    EXPECT_TRUE(isRegistered("flarebox"));
    EXPECT_FALSE(preloader().isLoadingFinished());
    preloader().loadOneData();
    EXPECT_TRUE(preloader().isLoadingFinished());

    preloader().loadWeaponAuto();
    wait(1.9f);
    EXPECT_TRUE(isRegistered("weapon1"));
    // The two checks around the short wait bracket the pause, as weapon8 is absent after 1.9
    // seconds and weapon14 is there half a second later.
    EXPECT_FALSE(isRegistered("weapon8"));
    wait(0.5f);
    EXPECT_TRUE(isRegistered("weapon14"));
    EXPECT_FALSE(isRegistered("weapon25"));
}

TEST_F(PreloaderTest, TheChainEndsWheneverADoorHurriesIt) {
    // Each pass relaunches and hurries a fresh chain 7 steps later than the pass before, so the
    // call falls into many different moments of the pauses and loads.
    for (int hurryAt = 0; hurryAt < 1800; hurryAt += 7) {
        relaunch();
        preloader().initGameData();
        preloader().loadWeaponAuto();
        step(hurryAt);
        preloader().setLoadWeaponTime(0);
        wait(6);
        ASSERT_TRUE(preloader().isLoadingWeaponFinished()) << hurryAt;
    }
}

TEST_F(PreloaderTest, ItIsNotFinishedWhileASheetIsOnItsWay) {
    preloader().initGameData();
    // Calling again without letting time pass pushes the chain on, so that the last sheet has been
    // asked for but has not arrived until the next step.
    for (int item = 0; item < 30; ++item) preloader().loadWeaponAuto();
    EXPECT_FALSE(preloader().isLoadingWeaponFinished());
    step();
    EXPECT_TRUE(preloader().isLoadingWeaponFinished());
    EXPECT_TRUE(isRegistered("bombeffect4"));
}

TEST_F(PreloaderTest, UnknownLanguagesOfASettingsFileAreSkipped) {
    SysSetting setting;
    // The unknown name stands in the middle, so a reader that stopped at it would lose the last
    // language.
    setting.addValue("language", "korean|otter|chinese");
    preloader().loadLanguageSupport(setting);
    EXPECT_TRUE(preloader().isLanguageSupport(8) && preloader().isLanguageSupport(1));
    EXPECT_FALSE(preloader().isLanguageSupport(0));
}

// An animation that the baker drew into a sheet is loaded with it, though the table of sheets does
// not name it, and it takes no step of its own.
TEST_F(PreloaderTest, EveryAnimationOfASheetComesWithItsLastEntry) {
    writeResource("npc/crew.animations", "oar\nnet\nrope\n");
    const std::vector<SheetDef> table{
        {"npc/", "crew", {"oar"}}, {"npc/", "", {"net"}}, {"npc/", "boss", {"claw"}}};
    const std::vector<SheetDef> loaded = sheets::withEveryAnimation(table);
    ASSERT_EQ(loaded.size(), table.size());
    EXPECT_EQ(loaded[0].animations, std::vector<std::string>{"oar"});
    // Only the baked list names "rope". It joins the last entry of the crew sheet, when that sheet
    // is complete, and no entry is added for it.
    EXPECT_EQ(loaded[1].animations, (std::vector<std::string>{"net", "rope"}));
    // No list was written for this sheet, so its entry stays as it is.
    EXPECT_EQ(loaded[2].animations, std::vector<std::string>{"claw"});
}
