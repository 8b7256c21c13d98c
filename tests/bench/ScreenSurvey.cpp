/*
 * Gathers figures by screen name while journeys replay. A step that brings a new screen yields a
 * candidate for its opening time, and coming to rest triggers the frame measurement, once per
 * screen over all replays of the same survey. The report joins the two.
 */
#include "tests/bench/ScreenSurvey.h"

#include <fmt/format.h>

#include <cstdio>

#include "stage/Director.h"
#include "tests/bench/JourneyReplay.h"
#include "tests/driver/Pilot.h"
#include "tests/driver/Sight.h"

namespace pennant::bench {

void ScreenSurvey::replay(const std::filesystem::path& journey) {
    const std::optional<std::string> failure = replayJourney(
        journey,
        {.afterStep = [this](driver::Pilot& pilot, double stepMs, bool opened) { takeStep(pilot, stepMs, opened); },
         .onSettled = [this](driver::Pilot& pilot) { measureIfNew(pilot); }});
    // Measuring takes seconds of the game's time, which a journey need not allow for.
    if (failure) fmt::print(stderr, "stopped early at {}\n", *failure);
}

void ScreenSurvey::takeStep(driver::Pilot& pilot, double stepMs, bool opened) {
    lastStepMs_ = stepMs;
    if (!opened) return;
    const double openMs = drawFrame(pilot.renderer(), lastStepMs_).frameMs;
    std::optional<double>& quickest = screens_[driver::screenName()].openMs;
    // The first opening is compared with itself and stored; after one of 30 ms, 12 ms replaces it
    // and 40 ms does not.
    quickest = std::min(openMs, quickest.value_or(openMs));
}

void ScreenSurvey::measureIfNew(driver::Pilot& pilot) {
    // Measuring steps the game on, and `takeStep` may add screens meanwhile; references into a
    // `std::map` outlast insertions.
    std::optional<FrameFigures>& frames = screens_[driver::screenName()].frames;
    if (!frames) frames = measureFrames(pilot);
}

JSONNode ScreenSurvey::toJson() const {
    JSONNode list = JSONNode::array();
    for (const auto& [name, figures] : screens_) {
        // A screen that was passed through without settling has no frame figures and is left out.
        if (!figures.frames || !figures.openMs) continue;
        JSONNode screen = JSONNode::object({{"name", name}, {"open_ms", rounded(*figures.openMs)}});
        list.push(screen.merge(figures.frames->toJson()));
    }
    return list;
}

}  // namespace pennant::bench
