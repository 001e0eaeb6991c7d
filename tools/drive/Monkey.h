// A player without a plan: random taps, double taps, flurries, drags, second fingers, typing and
// trips to the background, mostly on buttons and never on the one that quits. A seed always plays
// the same.
#pragma once

#include "drive/bot/Skill.h"

namespace drive {

class Player;

/// In a battle the monkey takes turns with a bot of that skill, if it fights, and so gets to the
/// late waves and the victory page. Prints what it saw. Fails if a door stays shut.
void playLikeAMonkey(Player& player, float seconds, int seed, const Skill& partner);

}  // namespace drive
