// What one box of the daily gift holds. A longer login streak opens more boxes, with better things
// in them.
#pragma once

#include <string>

#include "data/WeaponId.h"

struct DailyGift {
    enum class Kind { Gold, Diamonds, Thew, Item };

    static int drawsOnDay(int day);
    static DailyGift draw(int day);

    void credit() const;
    std::string icon() const;

    Kind kind = Kind::Gold;
    int amount = 0;
    /// The bomb or the help item.
    WeaponId item = weapon::kNone;
};
