// The player finds the way through the title, the menu and the map, by looking and touching.
#pragma once

#include "drive/Player.h"

namespace drive {

bool isDoorShowing(const Player& player);

/// Taps a button that closes the door, and waits until it has opened again.
void tapThroughDoor(Player& player, const Target& button);

/// From the title or the map to the main menu, with its buttons in place.
void goToMenu(Player& player);

// From the title, the menu or the map into a battle, until its door has opened.

void enterGate(Player& player, int gate);
void enterEndless(Player& player);

}  // namespace drive
