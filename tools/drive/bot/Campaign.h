// The bots' two commands. Each battle prints one line of results.
#pragma once

#include "drive/Player.h"
#include "drive/bot/Skill.h"

namespace drive {

/// Plays the running battle, and stops at the victory page or the words of defeat.
void fightBattle(Player& player, const Skill& skill);
/// The same, but it lets go after that many seconds of a battle that is still on, and then says
/// so: a script can look at the battle at any moment of a fight.
void fightBattleFor(Player& player, const Skill& skill, double seconds);

/// From the title, the menu or the map, plays on from the highest gate reached until the last is
/// won, and stops on the map. It shops with what it earns, watches no video, and comes back the
/// next day when its stamina has run out.
void playCampaign(Player& player, const Skill& skill);

}  // namespace drive
