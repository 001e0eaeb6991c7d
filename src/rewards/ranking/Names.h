// The names of the ranking's simulated players, and the words that a nickname must not be.
#pragma once

#include <span>
#include <string_view>

namespace ranking {

/// Profiles store positions in this table, so its order must never change.
std::span<const std::string_view> playerNames();

/// Only a whole name that is exactly a banned word is refused.
bool isValidNick(std::string_view nick);

}  // namespace ranking
