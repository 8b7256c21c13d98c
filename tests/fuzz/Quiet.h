#pragma once

#include "base/ContentFault.h"
#include "base/Log.h"
#include "base/Object.h"

namespace pennant::fuzz {

/// Damaged input is expected here: its faults and log lines are dropped, and what it made goes at the end.
class Quiet {
public:
    Quiet() {
        static const bool silenced = [] {
            setLogSink([](LogLevel, std::string_view) {});
            return true;
        }();
        (void)silenced;
    }
    Quiet(const Quiet&) = delete;
    Quiet& operator=(const Quiet&) = delete;
    ~Quiet() {
        faults_.take();
        drainFramePool();
    }

private:
    ContentFaultRecorder faults_;
};

}  // namespace pennant::fuzz
