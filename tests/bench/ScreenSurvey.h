#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "base/Json.h"
#include "tests/bench/FrameTimer.h"

namespace pennant::driver {
class Pilot;
}

namespace pennant::bench {

/// Measures every screen on which a journey comes to rest.
class ScreenSurvey {
public:
    /// A journey that fails is reported, and counts as far as it got.
    void replay(const std::filesystem::path& journey);
    JSONNode toJson() const;

private:
    struct Figures {
        std::optional<FrameFigures> frames;
        /// The quickest opening seen, which is one with the assets cached if the screen was opened twice.
        std::optional<double> openMs;
    };

    void takeStep(driver::Pilot& pilot, double stepMs, bool opened);
    void measureIfNew(driver::Pilot& pilot);

    std::map<std::string, Figures> screens_;
    double lastStepMs_ = 0;
};

}  // namespace pennant::bench
