#pragma once

#include <stdexcept>
#include <string>

namespace bake {

// A fault in the sources. Code deep in the baker knows only the reason; `blame` adds the place.
class BakeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    BakeError(const std::string& place, const std::string& reason)
        : std::runtime_error(place + ": " + reason) {}
};

// Runs the work, and puts `place` in front of whatever goes wrong in it.
template <class Work>
auto blame(const std::string& place, Work work) {
    try {
        return work();
    } catch (const std::exception& error) {
        throw BakeError(place, error.what());
    }
}

}  // namespace bake
