// The names of the ranking's simulated players, and the words that a nickname must not be.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace ranking {

/// Profiles store positions in this table, so its order must never change.
std::span<const std::string_view> playerNames();

/// Only a whole name that is exactly a banned word is refused.
bool isValidNick(std::string_view nick);

/// A stored name as one line that the game's font can draw: line breaks and other control
/// characters become spaces, and invisible marks and characters that the font lacks are left out.
std::string printableName(std::string_view name);

}  // namespace ranking
