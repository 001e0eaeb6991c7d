// The two ways in which a script stops early.
#pragma once

#include <stdexcept>

namespace drive {

/// The line makes no sense.
struct BadScript : std::runtime_error {
    using runtime_error::runtime_error;
};

/// The game did not do what the line expects.
struct Failure : std::runtime_error {
    using runtime_error::runtime_error;
};

}  // namespace drive
