#include "base/Log.h"

#include <cstdio>
#include <mutex>

namespace pennant {
namespace {

std::recursive_mutex logMutex;
LogSink logSink;
/// What the sink itself logs, such as its own failure, goes to the standard error instead.
bool insideSink = false;

}  // namespace

void setLogSink(LogSink sink) {
    const std::lock_guard lock(logMutex);
    logSink = std::move(sink);
}

void writeLog(LogLevel level, std::string_view message) {
    const std::lock_guard lock(logMutex);
    if (logSink && !insideSink) {
        insideSink = true;
        logSink(level, message);
        insideSink = false;
    } else if (level != LogLevel::Info) {
        fmt::print(stderr, "{}: {}\n", level == LogLevel::Error ? "error" : "warning", message);
    }
}

}  // namespace pennant
