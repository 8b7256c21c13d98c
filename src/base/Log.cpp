#include "base/Log.h"

#include <cstdio>
#include <mutex>

namespace pennant {
namespace {

std::mutex logMutex;
LogSink logSink;

}  // namespace

void setLogSink(LogSink sink) {
    const std::lock_guard lock(logMutex);
    logSink = std::move(sink);
}

void writeLog(LogLevel level, std::string_view message) {
    const std::lock_guard lock(logMutex);
    if (logSink) {
        logSink(level, message);
    } else if (level != LogLevel::Info) {
        fmt::print(stderr, "{}: {}\n", level == LogLevel::Error ? "error" : "warning", message);
    }
}

}  // namespace pennant
