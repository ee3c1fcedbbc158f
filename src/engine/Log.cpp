/*
 * Passes each message to a single replaceable sink; while that is empty, infos and warnings are
 * dropped.
 */
#include "engine/Log.h"

#include <iostream>
#include <utility>

namespace engine {
namespace {
LogSink currentSink;
}

LogSink SetLogSink(LogSink sink) {
    return std::exchange(currentSink, std::move(sink));
}

// The fallback compares levels by number, so it relies on LogLevel being declared from mildest to
// gravest.
void Log(LogLevel level, std::string_view message) {
    if (currentSink) {
        currentSink(level, message);
    } else if (level >= LogLevel::Error) {
        std::cerr << message << '\n';
    }
}

} // namespace engine
