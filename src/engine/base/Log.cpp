/*
 * Sends log lines and reports of missing resources to replaceable callbacks; without a sink, lines
 * go to standard error.
 */
#include "engine/base/Log.h"

#include <cstdio>

namespace engine {
namespace {

std::function<void(std::string_view)> logSink;
std::function<void(std::string_view, std::string_view)> missingWatcher;

}  // namespace

void writeLogLine(std::string_view line) {
    if (logSink) return logSink(line);
    // A string_view need not end in a null character, so the precision passes its length.
    std::fprintf(stderr, "%.*s\n", int(line.size()), line.data());
}

void reportMissing(std::string_view kind, std::string_view name) {
    logLine("missing or unreadable ", kind, ": ", name);
    noteMissing(kind, name);
}

void noteMissing(std::string_view kind, std::string_view name) {
    // Without a watcher the report is dropped, since calling an empty std::function throws.
    if (missingWatcher) missingWatcher(kind, name);
}

void redirectLog(std::function<void(std::string_view)> sink) {
    logSink = std::move(sink);
}

void watchMissing(std::function<void(std::string_view, std::string_view)> watcher) {
    missingWatcher = std::move(watcher);
}

}  // namespace engine
