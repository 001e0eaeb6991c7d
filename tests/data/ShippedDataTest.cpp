// The game's own data files and sheets, as the loaders read them.
#include <cstdio>

#include "core/Resources.h"
#include "data/GateMgr.h"
#include "data/SheetDef.h"
#include "engine/drawing/SpriteFrameCache.h"
#include "support/GameTest.h"

using namespace engine;
using namespace GameCoreStatus;

using ShippedDataTest = GameTest;

TEST_F(ShippedDataTest, EveryRegisteredAnimationHasItsFrames) {
    loadAllResources();
    GameDataMgr::getInstance()->loadTurnPageDirectly();
    for (const auto& group : {sheets::immediate(), sheets::background(), {sheets::turnPage()}}) {
        for (const SheetDef& sheet : group) {
            for (const std::string& name : sheet.animations) {
                EXPECT_GT(animSprite(name)->getOnceLoopTime(), 0) << name;
            }
        }
    }
    // A load may complain in the log without spoiling a loop time, so the log must have stayed
    // empty as well.
    EXPECT_EQ(log, std::vector<std::string>());
}

TEST_F(ShippedDataTest, EveryWeaponIsDefinedAndCanBeShownInTheShop) {
    loadMenuResources();
    for (const WeaponType type : kLoadoutTypes) {
        for (const WeaponId id : getWeaponRange(type).ids()) {
            SCOPED_TRACE(id);
            // Ends the test at the first id without an item; the trace above tells which id it
            // was.
            ASSERT_NE(arsenal().getItemById(id), nullptr);
            EXPECT_TRUE(spriteFrames().find(getWeaponIcon(id)));
            EXPECT_TRUE(spriteFrames().find(getWeaponName(id)));
            // Where this lookup gives null the magazine check is skipped; otherwise magachange
            // must lie between 1 and magavalue, both included.
            if (const WeaponDef* gun = arsenal().getWeaponById(type, id)) {
                EXPECT_GE(gun->magachange, 1);
                EXPECT_LE(gun->magachange, gun->magavalue);
            }
        }
    }
}

TEST_F(ShippedDataTest, EveryEnemyThatMustEnterIsFastEnoughTo) {
    // The slowest of a kind is 20 slower than its record.
    constexpr int kLeastSpeed = 40;
    const NpcDataMap records = NpcLoader::loadGameRecords();
    int kinds = 0;
    for (const auto& [name, record] : records) {
        int number = 0;
        // The scan yields 1 only for names such as npc12, which gives 12. Names like boat yield 0
        // and are skipped.
        if (std::sscanf(name.c_str(), "npc%d", &number) != 1) continue;
        ++kinds;
        const NpcKind kind{number};
        const bool placesItself = kind == NpcKind::SkyGulper || kind == NpcKind::SirenQueen;
        // The two kinds that place themselves must have speed 0. For the others the floor of 40
        // leaves the slowest, 20 below its record, still moving at 20.
        EXPECT_TRUE(placesItself ? record.speed == 0 : record.speed >= kLeastSpeed) << name;
        EXPECT_TRUE(record.life > 0 && record.rspeed > 0) << name;
    }
    // Without this floor, data holding no npc records would pass the loop unchecked.
    EXPECT_GE(kinds, 21);
    for (const char* name : {"boat", "box1", "box2"}) EXPECT_TRUE(records.contains(name)) << name;
}
