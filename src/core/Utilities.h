// Small helpers for time, comma lists and files.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Clock.h"

struct SystemTime {
    std::int64_t seconds = 0;
    int microseconds = 0;
};

/// The wall clock, since the epoch.
SystemTime getCurrSystemTime();
/// The same in milliseconds, wrapped to 32 bits.
std::int32_t getCurrMilliseconds();
engine::Date getCurrDate();

/// A stopwatch: the milliseconds since it or `logCurrSystemTime` was last called, 0 at first.
std::int64_t getSepCurrSystemTime();
void logCurrSystemTime(int index);

/// Every number must be followed by a comma: "3,5,7" gives 3 and 5.
std::vector<int> parseIntFromString(std::string_view text);
std::string toCommaList(const std::vector<int>& numbers);
bool isMailAddress(std::string_view text);

/// -1 when the file cannot be read. A relative path is taken from the resource root.
long getFileSize(const std::string& path);
/// False for an empty file too.
bool isFileExist(const std::string& path);
/// Ends in a slash.
std::string getAbsoluteResourceRootPath();
