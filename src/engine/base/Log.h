// Failures are neither exceptions nor error codes here: they print one line, and the call that
// failed does nothing.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/Strings.h"

namespace engine {

void writeLogLine(std::string_view line);

/// Prints the pieces as one line on standard output.
template <class... Pieces>
void logLine(const Pieces&... pieces) {
    writeLogLine(concat(pieces...));
}

/// Says that the resources lack something that was asked for, such as ("picture", "boat.png").
void reportMissing(std::string_view kind, std::string_view name);
/// The same, for a caller that stays silent or prints a line of its own: only a watcher hears it.
void noteMissing(std::string_view kind, std::string_view name);

/// Lets a tool or a test take the lines instead of standard output; empty gives them back.
void redirectLog(std::function<void(std::string_view line)> sink);
void watchMissing(std::function<void(std::string_view kind, std::string_view name)> watcher);

}  // namespace engine
