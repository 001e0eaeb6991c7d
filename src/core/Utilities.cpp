/*
 * Wraps the engine's clock and file reading in small free functions, and converts between comma
 * lists and numbers. The two stopwatch functions share one `Stopwatch`, so a call to either starts
 * a new lap for both. The file checks build on each other: `isFileExist` asks `getFileSize`, which
 * reads the file.
 */
#include "core/Utilities.h"

#include <algorithm>

#include "engine/base/Instance.h"
#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

constexpr std::int64_t kMicrosecondsPerSecond = 1'000'000;
constexpr std::int64_t kMicrosecondsPerMillisecond = 1000;

struct Stopwatch {
    /// Milliseconds since the last lap; none for the first.
    std::optional<std::int64_t> lap() {
        const std::int64_t now = timeSource().wallMicroseconds();
        const auto before = std::exchange(last, now);
        if (!before) return std::nullopt;
        // The division drops the remainder: a lap of 1999 microseconds counts as 1, so many short
        // laps can add up to less than the whole.
        return (now - *before) / kMicrosecondsPerMillisecond;
    }

    std::optional<std::int64_t> last;
};

}  // namespace

SystemTime getCurrSystemTime() {
    const std::int64_t now = timeSource().wallMicroseconds();
    return {now / kMicrosecondsPerSecond, static_cast<int>(now % kMicrosecondsPerSecond)};
}

std::int32_t getCurrMilliseconds() {
    // The result can be negative: 2147483648 milliseconds come out as -2147483648.
    return static_cast<std::int32_t>(timeSource().wallMicroseconds() / kMicrosecondsPerMillisecond);
}

Date getCurrDate() {
    return timeSource().today();
}

std::int64_t getSepCurrSystemTime() {
    return instance<Stopwatch>().lap().value_or(0);
}

void logCurrSystemTime(int index) {
    // The first lap has nothing to compare with, so it starts the watch and prints nothing.
    if (const auto elapsed = instance<Stopwatch>().lap()) {
        logLine("index=", index);
        logLine("pass time=", *elapsed);
    }
}

std::vector<int> parseIntFromString(std::string_view text) {
    std::vector<int> numbers;
    for (auto comma = text.find(','); comma != text.npos; comma = text.find(',')) {
        numbers.push_back(leadingInt(text.substr(0, comma)));
        text.remove_prefix(comma + 1);
    }
    return numbers;
}

std::string toCommaList(const std::vector<int>& numbers) {
    std::string text;
    // The comma after the last number is needed for `parseIntFromString` to read it back: 3 and 5
    // become "3,5,".
    for (const int number : numbers) text += concat(number, ',');
    return text;
}

bool isMailAddress(std::string_view text) {
    // The count comes first, as `front` and `back` must not be called on an empty text.
    return std::ranges::count(text, '@') == 1 && text.front() != '@' && text.back() != '@';
}

long getFileSize(const std::string& path) {
    // Loads the whole content just to measure it, so this is costly for large files.
    const auto bytes = readFile(path);
    return bytes ? std::ssize(*bytes) : -1;
}

bool isFileExist(const std::string& path) {
    return getFileSize(path) > 0;
}

std::string getAbsoluteResourceRootPath() {
    return fullPath("");
}
