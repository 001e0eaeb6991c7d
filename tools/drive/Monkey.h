// A player without a plan: random taps, double taps, drags, second fingers and trips to the
// background, mostly on buttons and never on the one that quits. A seed always plays the same.
#pragma once

namespace drive {

class Player;

void playLikeAMonkey(Player& player, float seconds, int seed);

}  // namespace drive
