// The bot between battles. It decides by the prices and balances that the shop's page shows, which
// it takes from the catalogue rather than scroll for them, and it buys by touch.
#pragma once

#include "data/HelpSpriteDef.h"
#include "data/WeaponId.h"
#include "drive/Player.h"

namespace drive {

class Shopper {
public:
    explicit Shopper(Player& player) : m_player(player) {}

    /// Whether a visit is worth the trip.
    static bool wantsSomething();
    /// On the open page, which it leaves open. Returns the gun or pistol it bought, if any.
    WeaponId shop();

private:
    void restockBombs();
    void takeHelpInStock();
    void raiseGod(GodKind god, const Target& name);

    void openTab(int number);
    /// Scrolls to the row with that picture, and returns the picture.
    Sight scrollTo(const Target& picture);
    void tapInRow(const Target& picture, const Target& button);

    Player& m_player;
};

}  // namespace drive
