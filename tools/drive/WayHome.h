// Proves that the player is not stuck, wherever a monkey has left the game.
#pragma once

#include "drive/Player.h"
#include "drive/bot/Skill.h"

namespace drive {

/// From anywhere to a main menu that answers, by the buttons that close, decline and go back. A
/// skill that fights plays a running battle to its end; an idle one gives it up.
void findWayHome(Player& player, const Skill& skill);

}  // namespace drive
