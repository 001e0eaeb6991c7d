/*
 * Checks which weapons the shop proposes as the gate, the unlocked weapons and a sale time change:
 * each test sets that state first, then compares all the ids seen in many draws with the exact set
 * expected.
 */
#include <set>

#include "ShopTest.h"
#include "shop/ShopPage.h"

namespace {

using Ids = std::set<WeaponId>;

Ids idsOf(std::initializer_list<int> numbers) {
    Ids ids;
    for (const int number : numbers) ids.insert(WeaponId{number});
    return ids;
}

Ids everySuggestion(WeaponId (*suggest)()) {
    Ids seen;
    // One call gives one id. If eight ids were equally likely, 400 draws would miss a given one
    // with a chance of (7/8)^400, about 1 in 10^23.
    for (int i = 0; i < 400; ++i) seen.insert(suggest());
    return seen;
}

using SuggestionTest = ShopTest;

TEST_F(SuggestionTest, GunsFollowTheGateReached) {
    // The sets do not simply grow: 5, 7 and 8 are there at gate 10, gone at 16, back at 20 and
    // gone again at 23.
    const std::pair<int, Ids> cases[]{
        {3, {weapon::kNone}},
        {4, idsOf({5, 7, 8})},
        {10, idsOf({5, 7, 8, 16})},
        {16, idsOf({16, 17, 21})},
        {20, idsOf({2, 5, 7, 8, 16, 17, 21})},
        {22, idsOf({2, 5, 7, 8, 10, 16, 17, 21})},
        {23, idsOf({2, 10, 16, 17, 21})},
        {33, idsOf({2, 9, 10, 16, 17, 21})},
    };
    for (const auto& [gate, expected] : cases) {
        progress().setCurrGateNum(gate);
        EXPECT_EQ(everySuggestion(ShopPage::getSuggestShootWeapon), expected) << "gate " << gate;
    }
}

TEST_F(SuggestionTest, SalesAddLockedSuppliesWithTimeLeft) {
    progress().setCurrGateNum(5);
    EXPECT_EQ(everySuggestion(ShopPage::getSuggestWeapon), idsOf({5, 7, 8}));
    progress().setCurrGateNum(16);
    EXPECT_EQ(everySuggestion(ShopPage::getSuggestWeapon), idsOf({16, 17, 21}));

    arsenal().setWeaponUnlock(weapon::kTidalWhale);
    for (const int id : {25, 26, 27, 34, 35}) arsenal().setWeaponUnlock(WeaponId{id});
    arsenal().getWeaponHalfSellTimeLeft(weapon::kTikiInferno);
    arsenal().setWeaponHalfSellTimeLeft(weapon::kTikiInferno, 0);
    EXPECT_EQ(everySuggestion(ShopPage::getSuggestWeapon), idsOf({29, 30, 31, 36, 37, 38}));
    // The gate is still 16, where 16, 17 and 21 came up before the unlocks.
    EXPECT_EQ(ShopPage::getSuggestShootWeapon(), weapon::kNone);
}

}  // namespace
