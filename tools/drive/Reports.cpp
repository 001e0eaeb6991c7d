/*
 * Turns the state of the game and its profile into JSON lines for whoever reads the script's
 * output. Each report gathers its values and hands them to printResult, which alone writes to the
 * stream. Printing statistics also changes state: it draws a frame and starts the step times
 * afresh.
 */
#include "drive/Reports.h"

#include <malloc.h>

#include <iostream>
#include <nlohmann/json.hpp>

#include "drive/Errors.h"
#include "drive/Player.h"
#include "engine/base/Strings.h"
#include "engine/store/Store.h"

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

using namespace engine;
using Json = nlohmann::ordered_json;

namespace drive {
namespace {

double rounded(double value) {
    return std::round(value * 1000) / 1000;
}

/// Allocated and not yet freed, by the whole process.
std::size_t heapBytes() {
#ifdef __SANITIZE_ADDRESS__
    return __sanitizer_get_current_allocated_bytes();
#else
    // Large blocks are mapped apart from the arenas and counted only in hblkhd, so both figures
    // are needed.
    return mallinfo2().uordblks + mallinfo2().hblkhd;
#endif
}

/// So that a script may write a flag as true or as 1.
std::string withFlagAsDigit(const std::string& value) {
    return value == "true" ? "1" : value == "false" ? "0" : value;
}

}  // namespace

// No indentation keeps an object on one line. Text that is not valid UTF-8 gets replacement
// characters, where dump would otherwise throw, and endl flushes each result at once.
void printResult(const Json& object) {
    std::cout << object.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
}

void printSights(Player& player) {
    const Screen screen = player.look();
    for (const Sight& sight : screen.sights()) {
        printResult({{"name", sight.animation.empty() ? sight.picture : sight.animation},
                     {"text", sight.text},
                     {"x", std::lround(sight.box.origin.x)},
                     {"y", std::lround(sight.box.origin.y)},
                     {"w", std::lround(sight.box.size.width)},
                     {"h", std::lround(sight.box.size.height)}});
    }
}

void printStats(Player& player) {
    constexpr double kMegabyte = 1024 * 1024;
    // Drawn first, so that the draw calls counted below belong to the current frame.
    player.drawFrame();
    const StepTimes times = player.takeStepTimes();
    // With 120 steps in 0.6 seconds the mean is 5 ms; the floor of 1 on the count avoids dividing
    // by zero when no step was taken.
    printResult({{"nodes", Object::liveCount()},
                 {"draw_calls", Window::openOrOffscreen()->renderer().drawCalls()},
                 {"texture_mb", rounded(Texture::liveBytes() / kMegabyte)},
                 {"heap_mb", rounded(heapBytes() / kMegabyte)},
                 {"step_ms_mean", rounded(1000 * times.totalSeconds / std::max(times.count, 1L))},
                 {"step_ms_max", rounded(1000 * times.longestSeconds)}});
}

void printStored(const std::string& key, const std::optional<std::string>& expected) {
    const std::optional<std::string> value = Store().find(key);
    // Printed before the comparison, so the value is seen even when the check fails; a key that is
    // not stored gives null. An expected "true" matches a stored "1".
    printResult({{"key", key}, {"value", value ? Json(*value) : Json()}});
    if (expected && (!value || withFlagAsDigit(*value) != withFlagAsDigit(*expected)))
        throw Failure(concat(key, " is ", value.value_or("not stored"), ", not ", *expected));
}

}  // namespace drive
