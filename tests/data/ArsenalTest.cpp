/*
 * Checks the weapon table and the arsenal that is filled from four small weapon files. The
 * fixture's constructor writes those files before a test body runs, so the expected numbers can be
 * traced back to them. The table tests walk the rows and ranges without the fixture, whereas the
 * arsenal tests change stock, bullets or unlocks and read them back. What must last follows a
 * fixed order: change, saveUserInfo(), relaunch(), read again. Saved values are also looked up in
 * store() by key, because a getter alone would not show where a value is kept.
 */
#include <gmock/gmock.h>

#include <set>

#include "data/GateMgr.h"
#include "data/WeaponTable.h"
#include "engine/base/Strings.h"
#include "support/EngineTest.h"
#include "support/Weapons.h"

using namespace engine;
using namespace GameCoreStatus;
using namespace weapon;

// The files hold a repeated cost, empty tags and a weapon without an id. The test of the defaults
// counts on these holes, so filling one in changes what it checks.
class ArsenalTest : public EngineTest {
protected:
    ArsenalTest() {
        writeResource("vorgle/weapon/gun.xml", R"(<weapons>
            <weapon id="2"><magavalue>40</magavalue><magachange>30</magachange><gun>1</gun>
                <cost>1</cost><cost>900</cost>
                <data><feangle>-90</feangle><anchory>0.7</anchory><wastex>12</wastex></data></weapon>
            <weapon id="6"><gun>2</gun><load/><magavalue>60</magavalue><data><ftype/></data></weapon>
            <weapon><cost>5</cost></weapon></weapons>)");
        writeResource("vorgle/weapon/pistol.xml", R"(<weapons>
            <weapon id="2"><cost>7</cost></weapon><weapon id="12"/></weapons>)");
        writeResource("vorgle/weapon/bomb.xml", R"(<weapons>
            <weapon id="32"><coin>3</coin><timevalue>8</timevalue></weapon></weapons>)");
        writeResource("vorgle/weapon/help.xml", R"(<weapons><weapon id="40"/></weapons>)");
    }

    // Dereferences the lookup's result, so the id must be one that gun.xml defines. Call it again
    // after a relaunch() rather than holding on to an earlier reference.
    static WeaponDef& gun(WeaponId id) { return *arsenal().getWeaponById(WeaponType::Gun, id); }
};

// A weapon's own number and its picture number can differ: kHelmSix is saved in a slot as 17 but
// shows weaponicon12.png.
TEST_F(ArsenalTest, TheCatalogueNamesPicturesByResourceId) {
    EXPECT_EQ(getWeaponIcon(kHelmSix), "weaponicon12.png");
    EXPECT_EQ(getWeaponName(kOldBarnacle), "weapon_name_6_en.png");
    EXPECT_EQ(getWeaponAnim(kSergeantShell), "weapon41");
    EXPECT_EQ(getWeaponAnim(kFirePhoenix), "weapon42");
    const WeaponId none = noWeaponNumber();
    // A number outside the table still gets a type, namely Bomb, so the type alone does not prove
    // that a weapon exists.
    EXPECT_EQ(getWeaponPosType(none), WeaponType::Bomb);
    EXPECT_EQ(getWeaponIcon(none), "");
    EXPECT_TRUE(logged(concat("can no getWeaponIcon,id=", none)));
}

// A weapon added to a range without a row, or a row that repeats another's number, would show
// another weapon's pictures or share its count of videos.
TEST(WeaponTableTest, HoldsOneRowForEachWeaponAndNoNumberTwice) {
    std::set<WeaponId> ids;
    std::set<int> resourceIds, videoKeys;
    for (const WeaponRow& row : rows()) {
        ids.insert(row.id);
        resourceIds.insert(row.resourceId.number);
        if (row.video) {
            // insert() reports false in second when the key is already there, which is how a
            // repeated key is caught.
            EXPECT_TRUE(videoKeys.insert(row.video->counterKey).second) << row.id;
        }
    }
    std::set<WeaponId> expected;
    for (const WeaponType type : kLoadoutTypes)
        std::ranges::copy(getWeaponRange(type).ids(), std::inserter(expected, expected.end()));
    // Comparing the whole sets fails both for a weapon of a range that has no row and for a row
    // that lies outside the ranges.
    EXPECT_EQ(ids, expected);
    // Two rows with the same picture number collapse into one entry, which leaves the set smaller
    // than the table.
    EXPECT_EQ(resourceIds.size(), rows().size());
    EXPECT_EQ(rowOf(noWeaponNumber()).resourceId.number, 0);
}

// A reward draws one of its pool at random, so a pool that the table leaves empty has nothing to
// draw from.
TEST(WeaponTableTest, EveryRewardHasWeaponsOfEachKindItDrawsFrom) {
    const std::pair<const char*, std::vector<WeaponId>> pools[] = {
        {"wheel guns", wheelPrizes(kGuns)},       {"wheel pistols", wheelPrizes(kPistols)},
        {"wheel bombs", wheelPrizes(kBombs)},     {"wheel help items", wheelPrizes(kHelpItems)},
        {"daily gift bombs", dailyGifts(kBombs)}, {"daily gift help items", dailyGifts(kHelpItems)},
    };
    for (const auto& [name, pool] : pools) EXPECT_FALSE(pool.empty()) << name;
}

// What a bomb does and whom a help item calls is its row's: one added without it would land
// without effect or come unannounced, and one copied from another would speak the other's words.
TEST(WeaponTableTest, EveryBombLandsSomehowAndEveryHelpItemCallsWithItsOwnWords) {
    std::set<std::string> words;
    std::set<SoundId> voices;
    for (const WeaponRow& row : rows()) {
        // Comparing the two conditions checks both directions: a bomb must have a landing, and a
        // weapon that is not a bomb must have none. The next line does the same for the help
        // entry.
        EXPECT_EQ(row.bombThrow.landing != BombLanding::None, kBombs.contains(row.id)) << row.id;
        EXPECT_EQ(row.help.has_value(), kHelpItems.contains(row.id)) << row.id;
        if (!row.help) continue;
        EXPECT_TRUE(words.insert(row.help->words).second) << row.id;
        EXPECT_TRUE(voices.insert(row.help->voice).second) << row.id;
    }
}

TEST_F(ArsenalTest, DefinitionsKeepTheirDefaultsWhereTheFilesAreEmpty) {
    // The file gives the cost twice, 1 and then 900, and the later one holds.
    EXPECT_EQ(gun(kSharkRocket).cost, 900);
    // The file says -90 and the definition holds 90, so the sign is turned on the way in. The -135
    // expected below belongs to a weapon whose data has no feangle.
    EXPECT_EQ(gun(kSharkRocket).feangle, 90);
    // Only anchory is given, so x keeps its 0.5. In the same way wastex sets 12 in the waste point
    // and y stays 0.
    EXPECT_EQ(gun(kSharkRocket).anchor, Point(0.5f, 0.7f));
    EXPECT_EQ(gun(kSharkRocket).wastePoint, Point(12, 0));
    EXPECT_EQ(gun(kOldBarnacle).feangle, -135);
    // The tag is there but empty, which counts as not given; the empty ftype is treated alike.
    EXPECT_EQ(gun(kOldBarnacle).load, 1);
    EXPECT_EQ(gun(kOldBarnacle).ftype, 3);
    EXPECT_EQ(arsenal().getBombById(kCocoBoom)->timevalue, 8);
    EXPECT_EQ(arsenal().getItemById(kCocoBoom)->coin, 3);
    EXPECT_EQ(arsenal().getWeaponById(WeaponType::Gun, kNone), nullptr);
    EXPECT_TRUE(logged("gun.xml: a weapon without an id is skipped"));

    EXPECT_EQ(getWeaponGunType(kSharkRocket), GunType::Automatic);
    EXPECT_EQ(getWeaponGunType(kOldBarnacle), GunType::SingleShot);
    EXPECT_EQ(getWeaponGunType(kLavaDragon), GunType::SingleShot);
}

TEST_F(ArsenalTest, OnlyTheRocketLauncherAndTheAssistWeaponSpendBullets) {
    // With one bullet in each magazine the second shot is the telling one: the first takes
    // kSharkRocket from 1 to 0, the second finds nothing and is logged, and kOldBarnacle still has
    // its 1.
    gun(kSharkRocket).magazine = gun(kOldBarnacle).magazine = 1;
    arsenal().addAssistWeapon(kSharkRocket, 50);
    for (int shot = 0; shot < 2; ++shot) {
        arsenal().useOneBullet(WeaponType::Gun, kSharkRocket);
        arsenal().useOneBullet(WeaponType::Gun, kOldBarnacle);
        arsenal().useOneBullet(WeaponType::Assist, kSharkRocket);
    }
    EXPECT_EQ(gun(kOldBarnacle).magazine, 1);
    EXPECT_EQ(gun(kSharkRocket).magazine, 0);
    EXPECT_TRUE(logged("useOneBullet wrong,id=2"));
    // The 50 bullets are split into a magazine of 30, the file's magachange, and a spare 20. Two
    // shots leave 28, and the spare is not touched.
    EXPECT_EQ(arsenal().getAssistWeapon()->magazine, 28);
    EXPECT_EQ(arsenal().getAssistWeapon()->spare, 20);
}

TEST_F(ArsenalTest, AnAssistWeaponComesLoadedAndAnUnknownOneLeavesNone) {
    arsenal().addAssistWeapon(kSharkRocket, 10);
    // The answer is for the current assist weapon, although the id passed is kNone. Only 10
    // bullets were asked for, yet a full magazine of 30 is there.
    EXPECT_EQ(arsenal().getHasBullet(WeaponType::Assist, kNone), 30);
    // gun.xml does not define this weapon. The failed call also takes away the assist weapon added
    // before it.
    arsenal().addAssistWeapon(kLavaDragon, 10);
    EXPECT_EQ(arsenal().getAssistWeapon(), nullptr);
    EXPECT_EQ(arsenal().assistWeaponId, kNone);
}

TEST_F(ArsenalTest, StockUnlocksSalesAndTheLoadoutSurviveARelaunch) {
    // Stock is magazine and spare together: 5 in the magazine plus the file's 40, less 20, gives
    // the 25 found after the relaunch.
    gun(kSharkRocket).magazine = 5;
    arsenal().addStock(kSharkRocket, -20);
    arsenal().addStock(kOldBarnacle, -60);
    arsenal().addStock(kCocoBoom, 3);
    arsenal().useOneBomb(kCocoBoom);
    // None is in stock, so the use must leave 0 and not -1.
    arsenal().useOneHelp(kSergeantShell);
    arsenal().setWeaponUnlock(kHelmSix);
    arsenal().setWeaponUnlock(noWeaponNumber());
    arsenal().slot(WeaponType::Pistol) = kHelmSix;
    // This 10 does not outlast the relaunch, after which 900 is read again, whereas the 300 set
    // below for kHelmSix does.
    arsenal().setWeaponHalfSellTimeLeft(kSharkRocket, 10);
    EXPECT_EQ(arsenal().getWeaponHalfSellTimeLeft(kHelmSix), 900);
    arsenal().setWeaponHalfSellTimeLeft(kHelmSix, 300);
    profile().saveUserInfo();
    relaunch();

    // How the bullets were split is not kept: after a launch the whole stock lies in spare and the
    // magazine is empty.
    EXPECT_EQ(gun(kSharkRocket).magazine, 0);
    EXPECT_EQ(gun(kSharkRocket).spare, 25);
    EXPECT_EQ(arsenal().getStock(kOldBarnacle), 60) << "an empty gun is refilled";
    EXPECT_EQ(arsenal().getStock(kCocoBoom), 2);
    EXPECT_EQ(arsenal().getStock(kSergeantShell), 0);
    EXPECT_TRUE(arsenal().isWeaponUnlock(kHelmSix));
    EXPECT_FALSE(arsenal().isWeaponUnlock(noWeaponNumber()));
    EXPECT_TRUE(arsenal().isEquipped(kHelmSix));
    EXPECT_EQ(arsenal().getWeaponHalfSellTimeLeft(kHelmSix), 300);
    EXPECT_EQ(arsenal().getWeaponHalfSellTimeLeft(kSharkRocket), 900);

    // One weapon appears under two numbers: the unlock key w17 and the value of p2 use kHelmSix's
    // own number, while wt12 uses its picture number. Mixing them up would lose what players have
    // saved.
    const std::pair<const char*, int> keys[] = {{"w17", 1}, {"wt12", 300}, {"b32", 2}, {"p2", 17}};
    for (const auto& [key, value] : keys) EXPECT_EQ(store().getInt(key), value) << key;
}

// Every key that a row of the arsenal's table names is read within its bounds and saved so, so
// that a repair is made once.
TEST_F(ArsenalTest, EveryKeyOfTheTableIsRepairedWithinItsBounds) {
    std::vector<std::pair<std::string, const ArsenalKey*>> keys;
    for (const ArsenalKey& row : RoleData::kSavedKeys) {
        if (row.number == ArsenalKey::Number::Slot) {
            // Slot keys count from 1, one for each loadout type, and have nothing to do with
            // weapon numbers.
            for (int slot = 1; slot <= std::ssize(kLoadoutTypes); ++slot) {
                keys.emplace_back(row(slot), &row);
            }
            continue;
        }
        for (const WeaponType type : kLoadoutTypes) {
            for (const WeaponId id : getWeaponRange(type).ids()) {
                // Stock is kept only for the weapons that the files define.
                if (row.prefix == RoleData::kStock.prefix && !arsenal().getItemById(id)) continue;
                const bool byResource = row.number == ArsenalKey::Number::ResourceId;
                // The row is kept as a pointer into kSavedKeys, which is why the loop takes its
                // rows by reference; a copy would be gone after its turn.
                keys.emplace_back(byResource ? row(getWeaponResourceId(id)) : row(id), &row);
            }
        }
    }
    for (const bool above : {false, true}) {
        for (const auto& [key, row] : keys) {
            store().setInt(key, above ? row->highest + 7 : row->lowest - 7);
        }
        store().flush();
        relaunch();
        profile().saveUserInfo();
        for (const auto& [key, row] : keys) {
            // Only the range is asked for, not the nearest bound, because a repair may choose
            // another value within it.
            EXPECT_GE(store().getInt(key), row->lowest) << key;
            EXPECT_LE(store().getInt(key), row->highest) << key << (above ? " from above" : "");
        }
    }
}
