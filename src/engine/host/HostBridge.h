// The way from the game to the program that hosts it: static methods of a host class, found by
// name and by the types of their arguments. This base is a host that has no methods at all.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

using HostArgument = std::variant<int, std::string>;

class HostBridge {
public:
    virtual ~HostBridge() = default;

    /// Calls a method without a result; false when the host lacks it.
    virtual bool call(const std::string& /*hostClass*/, const std::string& /*method*/,
                      const std::vector<HostArgument>& /*arguments*/) {
        return false;
    }

    /// Asks a yes-or-no method without arguments; none when the host lacks it.
    virtual std::optional<bool> ask(const std::string& /*hostClass*/,
                                    const std::string& /*method*/) {
        return std::nullopt;
    }
};

}  // namespace engine
