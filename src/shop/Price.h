// A price in gold and diamonds. Both parts are always asked for and paid together.
#pragma once

struct Price {
    int gold = 0;
    int diamonds = 0;

    /// What the limited-time sale asks.
    Price onSale() const;
    bool isAffordable() const;
    /// The gold listeners hear once, with both balances already changed.
    void pay() const;
    /// Pays if the player can.
    bool tryToPay() const;

    bool operator==(const Price&) const = default;
};
