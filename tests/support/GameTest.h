// A test that runs on the baked resources, with the themes and the strings loaded as the title
// screen would. Its program links `data`.
#pragma once

#include "core/UiResMgr.h"
#include "data/GameDataMgr.h"
#include "support/EngineTest.h"

class GameTest : public EngineTest {
protected:
    GameTest() { useBakedResources(); }

    void SetUp() override {
        EngineTest::SetUp();
        UiResMgr::getInstance()->init();
    }

    /// What the menu, the map, the shop and the doors show.
    static void loadMenuResources() { GameDataMgr::getInstance()->initGameData(); }

    /// That, and everything a battle needs, without the preloader's pauses.
    static void loadAllResources() {
        loadMenuResources();
        GameDataMgr& preloader = *GameDataMgr::getInstance();
        preloader.loadOneData();
        while (!preloader.isLoadingWeaponFinished()) {
            preloader.loadWeaponAuto();
            step();
        }
    }
};
