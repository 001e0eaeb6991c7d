// What a script can print: one JSON object a line, on standard output.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

namespace drive {

class Player;

void printResult(const nlohmann::ordered_json& object);

void printSights(Player& player);
void printStats(Player& player);
/// What the profile on disk holds. Throws `Failure` when that is not what is expected.
void printStored(const std::string& key, const std::optional<std::string>& expected);

}  // namespace drive
