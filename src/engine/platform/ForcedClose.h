// The ways a game in a window is ended from outside besides the window's close button: a hang-up,
// as when the terminal that started it closes, and the window being destroyed under it, which its
// display reports as an error. Either would end the program at once, losing what the player did
// since the last save; here each only asks the game to close, and the game saves as it does when
// the window is closed.
#pragma once

namespace engine {

/// Call before the window opens: the window's own code keeps the display's error handler that it
/// finds then, and passes every error on to it.
void watchForForcedClose();
/// A hang-up, or an error from the window's display, since the watch began.
bool isCloseForced();

}  // namespace engine
