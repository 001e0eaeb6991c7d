// The script language. A line is read whole before any of it is done, so a bad script is told
// from a failing game.
#pragma once

#include <functional>
#include <string>

namespace drive {

class Player;

using Command = std::function<void(Player&)>;

/// Empty for a blank line or a comment. Throws `BadScript`.
Command parseCommand(const std::string& line);
/// How each command is written, one a line.
std::string commandSummary();

}  // namespace drive
