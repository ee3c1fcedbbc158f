#pragma once

#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel {
    Info,
    Warning,
    /// Something went wrong that the game has dealt with.
    Error,
    /// A bug: an exception left a step, a routine or a callback. Tests and scripts fail on these.
    Fault,
};

using LogSink = std::function<void(LogLevel, std::string_view)>;

/// Returns the sink it replaces. Without one, errors and faults go to standard error.
LogSink SetLogSink(LogSink sink);
void Log(LogLevel level, std::string_view message);

inline void Log(std::string_view message) {
    Log(LogLevel::Info, message);
}
inline void LogWarning(std::string_view message) {
    Log(LogLevel::Warning, message);
}
inline void LogError(std::string_view message) {
    Log(LogLevel::Error, message);
}

} // namespace engine
