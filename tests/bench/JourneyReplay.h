#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace pennant::driver {
class Pilot;
}

namespace pennant::bench {

/// What a measuring replay of a journey is told of. Every hook may be left empty.
struct JourneyHooks {
    /// After each frame's step, with the time it took on the clock, and whether it brought a new screen.
    std::function<void(driver::Pilot& pilot, double stepMs, bool opened)> afterStep;
    std::function<void(driver::Pilot& pilot)> onSettled;
    std::function<void()> onRequest;
};

/// Plays the journey at the bench's screen size, past content faults. A failure ends it where it got to, and its
/// first line is returned.
std::optional<std::string> replayJourney(const std::filesystem::path& journey, const JourneyHooks& hooks);

}  // namespace pennant::bench
