/*
 * Checks that the player's profile survives saving and relaunching, and that damaged values are
 * repaired when it is loaded. Values are put into store() first, then read through the faces
 * wallet(), progress(), standing(), logins() and others, and written back by saveUserInfo().
 * Further tests cover the listeners, which are told of changes and may alter their own list
 * meanwhile, and the daily streak, which depends on the calendar. The last tests run over
 * GateMgr::savedKeys(), so a new row there is covered without a new test.
 */
#include <gmock/gmock.h>

#include <ranges>
#include <set>

#include "data/GateMgr.h"
#include "data/HelpSpriteInfo.h"
#include "engine/base/Strings.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;

class ProfileTest : public EngineTest {
protected:
    void saveAndRelaunch() {
        profile().saveUserInfo();
        relaunch();
    }

    // The clock is replaced before the relaunch, so that the launch already sees the new day.
    void launchOn(Date date) {
        settings.clock = std::make_shared<VirtualClock>(date);
        relaunch();
    }

    // The save belongs to it: without one, the next relaunch would forget that the gift was taken.
    void takeGift() {
        logins().setTodayAsLastLogin();
        profile().saveUserInfo();
    }

    // The listener is tied to the target node and writes into this fixture's list, so several
    // recorders share one order of events.
    Wallet::Listener recorder(Node* target) {
        return {target, [this](int value) { heard.push_back(value); }};
    }

    std::vector<int> heard;
};

TEST_F(ProfileTest, APlayerIsABeginnerUntilTheFirstSave) {
    EXPECT_TRUE(logins().isBeginner());
    EXPECT_EQ(wallet().getCurrGold(), 500);
    EXPECT_EQ(wallet().getCurrThew(), 60);
    EXPECT_EQ(logins().getHoursFromInstall(), 0);
    EXPECT_TRUE(playerSettings().isSoundOn() && playerSettings().getWeather());

    // Brings the stamina down to exactly 0, which must come back as 0 and not be taken for a value
    // that was never saved and starts at 60.
    wallet().addCurrThew(-60);
    saveAndRelaunch();
    // Five hours and ten minutes; the ten minutes are cut off in the count of hours.
    clock->shiftWallClock(5 * 3600 + 600);
    saveAndRelaunch();
    EXPECT_FALSE(logins().isBeginner());
    EXPECT_EQ(wallet().getCurrThew(), 0);
    EXPECT_EQ(logins().getHoursFromInstall(), 5);
    EXPECT_THAT(log, ElementsAre());
}

TEST_F(ProfileTest, EveryValueIsReadFromItsKeyAndWrittenBackToIt) {
    // Each number differs from the others, so two keys that were swapped would show. The -100 for
    // "thew" is not damage but the mark that isMaxThew() answers to, and it must be saved
    // unchanged.
    const std::pair<const char*, int> numbers[] = {
        {"gold", 12}, {"dia", 13},  {"thew", -100}, {"num", 15},   {"gate15", 2}, {"up", 16},
        {"sr", 17},   {"usec", 18}, {"uusec", 19},  {"video3", 4}, {"hp_3", 5},   {"ps", 20}};
    for (const auto& [key, value] : numbers) store().setInt(key, value);
    store().setBool("wea", false);
    store().setString("nick", "獭 O'Neil");
    store().setString("vapo", "5,3,");
    store().setString("vapi", "8,9,");

    EXPECT_THAT(
        (std::vector{wallet().getCurrGold(), wallet().getCurrCoin(), progress().getGateStar(15),
                     standing().getUserPoint(), standing().getUserRank(),
                     progress().getVideoTime(weapon::kTopBanana)}),
        ElementsAre(12, 13, 2, 16, 17, 4));
    EXPECT_TRUE(wallet().isMaxThew());

    // Overwrites the store, so that the values found after the save can only have come from the
    // profile's memory.
    for (const auto& [key, value] : numbers) store().setInt(key, 0);
    for (const char* key : {"wea", "nick", "vapo", "vapi"}) store().setString(key, "");
    saveAndRelaunch();
    for (const auto& [key, value] : numbers) EXPECT_EQ(store().getInt(key), value) << key;
    EXPECT_FALSE(playerSettings().getWeather());
    EXPECT_EQ(standing().getUserNick(), "獭 O'Neil");
    EXPECT_THAT(standing().getTop10Point(), ElementsAre(5, 3));
    EXPECT_THAT(standing().getTop10UserName(), ElementsAre(8, 9));
}

TEST_F(ProfileTest, ValuesOutOfRangeAreRepairedAtLoad) {
    // Repairs differ by value: "num" and "hp_0" go to the nearest bound, 70 and 20, while a star
    // count of 7 becomes 0 and a slot with a wrong weapon is emptied. The 38 in "p4" is valid and
    // stays.
    const std::pair<const char*, int> damage[] = {
        {"num", 9000}, {"gate5", 7}, {"p1", 13},   {"p3", 99},   {"p4", 38},       {"hs1", 5},
        {"hs2", -7},   {"hp_0", 99}, {"hp_1", -3}, {"thew", -5}, {"gold", INT_MAX}};
    for (const auto& [key, value] : damage) store().setInt(key, value);
    store().setString("vapo", toCommaList(std::vector(14, 1)));
    store().setString("vapi", toCommaList(std::vector(13, 1)));

    EXPECT_EQ(progress().getCurrGateNum(), 70);
    EXPECT_TRUE(logged("\"num\" cannot be 9000; using 70"));
    EXPECT_EQ(progress().getGateStar(5), 0);
    EXPECT_EQ(wallet().getCurrThew(), 0);
    // Gold starts at INT_MAX, where adding 1000 in plain int arithmetic would overflow; the
    // balance must still be usable afterwards.
    wallet().buyGold(1000);
    EXPECT_TRUE(wallet().hasGold(1));
    EXPECT_THAT((std::vector{arsenal().p1, arsenal().p3, arsenal().p4}),
                ElementsAre(weapon::kNone, weapon::kNone, weapon::kFirePhoenix));
    const HelpSpriteInfo& gods = *HelpSpriteInfo::getInstance();
    EXPECT_THAT(gods.getSelectIndex(), ElementsAre(GodKind::None, GodKind::None));
    EXPECT_EQ(gods.getSpriteLevel(GodKind::Fire), 20);
    EXPECT_EQ(gods.getSpriteLevel(GodKind::Light), 0);
    // The lists were saved with 14 and 13 entries and are both cut to 10.
    EXPECT_EQ(standing().getTop10Point().size(), 10u);
    EXPECT_EQ(standing().getTop10UserName().size(), 10u);
}

TEST_F(ProfileTest, ListenersHearTheBalanceTheStaminaChangeAndTheGate) {
    wallet().setGoldListener(recorder(&scene()));
    wallet().setThewChangeListener(recorder(&scene()));
    progress().setStarChangeListener(recorder(&scene()));
    wallet().buyGold(-100);
    // The false keeps the listeners quiet, so no 401 is heard.
    wallet().buyGold(1, false);
    wallet().buyCoin(5);
    // The listener hears the change that was asked for, -70, although the balance only falls from
    // 60 to 0.
    wallet().addCurrThew(-70);
    progress().setGateStar(9, 2);
    // Neither the same number of stars nor a lower one is news, so 9 is heard once and the better
    // result stays.
    progress().setGateStar(9, 2);
    progress().setGateStar(9, 1);
    EXPECT_THAT(heard, ElementsAre(400, -70, 9));
    EXPECT_EQ(wallet().getCurrThew(), 0);
    EXPECT_EQ(progress().getGateStar(9), 2);
}

TEST_F(ProfileTest, AListenerMayCloseDialogsAndChangeTheListWhileItIsTold) {
    Node* first = scene().addChild(make<Node>());
    Node* closed = scene().addChild(make<Node>());
    // While it is being told, this listener removes itself, adds a recorder and takes another
    // listener's node away.
    wallet().setGoldListener({first, [&] {
                                  wallet().removeGoldListener(first);
                                  wallet().setGoldListener(recorder(&scene()));
                                  closed->removeFromParent();
                              }});
    wallet().setGoldListener(recorder(&scene()));
    wallet().setGoldListener({closed, [] { FAIL(); }});
    wallet().buyGold(1);
    step();
    wallet().buyGold(1);
    // 501 is heard once, because the recorder added during that round waits for the next change.
    // Then both recorders hear 502, and the listener of the removed node stays silent throughout.
    EXPECT_THAT(heard, ElementsAre(501, 502, 502));
}

// A dialog that closes another takes that one's listener away at once, though the closed one lives
// on until the end of the step.
TEST_F(ProfileTest, AListenerRemovedByAnEarlierOneIsNotToldAnyMore) {
    Node* balance = scene().addChild(make<Node>());
    wallet().setGoldListener({&scene(), [&] { wallet().removeGoldListener(balance); }});
    wallet().setGoldListener({balance, [] { FAIL(); }});
    // Stands behind the removed listener and shows that the round goes on past the gap.
    wallet().setGoldListener(recorder(&scene()));
    wallet().buyGold(1);
    EXPECT_THAT(heard, ElementsAre(501));
}

TEST_F(ProfileTest, VideosAreCountedOnlyForTheWeaponsTheyUnlock) {
    progress().addVideoTime(weapon::kFirePhoenix);
    progress().addVideoTime(weapon::kBigTuba);
    EXPECT_EQ(progress().getVideoTime(weapon::kFirePhoenix), 1);
    EXPECT_THAT(log, ElementsAre("addVideoTime:invalid weapon id=4"));
}

TEST_F(ProfileTest, TheStreakClimbsWithEachDaysGiftAndNotWithRestarts) {
    // The nine days run across the turn of the year, and the streak stops growing at 7.
    for (int day = 1; day <= 9; ++day) {
        launchOn(Date{2026, 12, 28}.plusDays(day));
        saveAndRelaunch();
        // A second restart on the same day must not count as another day.
        saveAndRelaunch();
        EXPECT_EQ(logins().getCurrDay(), std::min(day, 7));
        takeGift();
        saveAndRelaunch();
        EXPECT_EQ(logins().getCurrDay(), 0);
        // The current day reads 0 once the gift is taken. Taking it again must not break the
        // streak, which the next pass checks.
        takeGift();
    }
}

TEST_F(ProfileTest, OnlyTheCalendarsNextDayContinuesTheStreak) {
    // The pairs probe the ends of months: the 30th of July skips the 31st, and the 28th of
    // February is the last day in 2027 but not in 2028.
    const std::tuple<Date, Date, bool> cases[] = {{{2026, 4, 30}, {2026, 5, 1}, true},
                                                  {{2026, 7, 30}, {2026, 8, 1}, false},
                                                  {{2027, 2, 28}, {2027, 3, 1}, true},
                                                  {{2028, 2, 28}, {2028, 3, 1}, false},
                                                  {{2028, 2, 29}, {2028, 3, 1}, true}};
    for (const auto& [gift, next, continues] : cases) {
        launchOn(gift);
        takeGift();
        launchOn(next);
        // The cases share one profile, so only a count above 1 is asked for and not an exact day.
        EXPECT_EQ(logins().getCurrDay() > 1, continues) << gift.month << "/" << gift.day;
    }
}

// Each face lists its own keys; two that took the same one would overwrite each other at a save.
TEST(ProfileKeysTest, NoTwoFacesKeepAValueUnderTheSameKey) {
    std::set<std::string> keys;
    for (const SavedKey& saved : GateMgr::savedKeys()) {
        EXPECT_TRUE(keys.insert(saved.key).second) << saved.key;
    }
}

// A number's row is all it takes for it to be held to its bounds at load and written back.
TEST_F(ProfileTest, EveryNumberOfTheTableIsHeldToItsBoundsAndSavedAgain) {
    const auto isNumber = [](const SavedKey& saved) {
        // A field is a pointer to a member of one of several classes. The template lambda deduces
        // the type of that member, so rows with flags or text are left out and do not get an int
        // under their key.
        return std::visit(
            []<class Face, class Value>(Value Face::*) { return std::is_same_v<Value, int>; },
            saved.field);
    };
    // It cannot be const, because a filter view can only be iterated when it is not.
    auto numbers = GateMgr::savedKeys() | std::views::filter(isNumber);
    for (const bool tooHigh : {true, false}) {
        for (const SavedKey& saved : numbers) {
            // The bounds need room in int: highest must lie below INT_MAX and lowest at least 7
            // above INT_MIN.
            store().setInt(saved.key, tooHigh ? saved.highest + 1 : saved.lowest - 7);
        }
        store().flush();
        relaunch();
        profile().saveUserInfo();
        for (const SavedKey& saved : numbers) {
            // These numbers must land exactly on the bound they crossed, not just somewhere within
            // the range.
            EXPECT_EQ(store().getInt(saved.key), tooHigh ? saved.highest : saved.lowest)
                << saved.key;
            EXPECT_TRUE(logged(concat('"', saved.key, "\" cannot be"))) << saved.key;
        }
        // The message checked above is the same for both directions, so one left from the first
        // pass would satisfy the second.
        log.clear();
    }
}
