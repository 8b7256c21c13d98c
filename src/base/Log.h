#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace pennant {

enum class LogLevel { Info, Warning, Error };
using LogSink = std::function<void(LogLevel, std::string_view)>;

/// Sends the log elsewhere; with no sink, warnings and errors go to standard error.
void setLogSink(LogSink sink);
/// May be called from any thread.
void writeLog(LogLevel level, std::string_view message);

template <class... Args>
void logInfo(fmt::format_string<Args...> pattern, Args&&... args) {
    writeLog(LogLevel::Info, fmt::format(pattern, std::forward<Args>(args)...));
}

template <class... Args>
void logWarning(fmt::format_string<Args...> pattern, Args&&... args) {
    writeLog(LogLevel::Warning, fmt::format(pattern, std::forward<Args>(args)...));
}

template <class... Args>
void logError(fmt::format_string<Args...> pattern, Args&&... args) {
    writeLog(LogLevel::Error, fmt::format(pattern, std::forward<Args>(args)...));
}

}  // namespace pennant
