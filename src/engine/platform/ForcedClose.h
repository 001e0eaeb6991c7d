// The ways a game in a window is ended from outside besides the window's close button: a hang-up,
// as when the terminal that started it closes, and the window being destroyed under it, which its
// display reports as an error or by dropping the connection. Either would end the program at once,
// losing what the player did since the last save. A hang-up only asks the game to close, and the
// game saves as it does when the window is closed. A lost window cannot wait for that: the drawing
// code that hit the error goes on with what it did not get, and may crash. So the game is told at
// once, from inside the display's library, and the program ends right after.
#pragma once

#include <functional>

namespace engine {

/// Call before the window opens: the window's own code keeps the display's error handler that it
/// finds then, and passes every error on to it.
void watchForForcedClose();
/// A hang-up since the watch began.
bool isCloseForced();
/// While one is set, a lost window calls it and ends the program with status 0. It must neither
/// draw nor free anything drawn, nor speak to the display. Without one, the error is only logged.
void setWindowLostListener(std::function<void()> listener);

}  // namespace engine
