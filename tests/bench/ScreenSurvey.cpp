#include "tests/bench/ScreenSurvey.h"

#include <fmt/format.h>

#include <cstdio>

#include "stage/Director.h"
#include "tests/driver/Pilot.h"
#include "tests/driver/Script.h"

namespace pennant::bench {

void ScreenSurvey::replay(const std::filesystem::path& journey) {
    try {
        const driver::Script script(journey);
        GameOptions options;
        script.applyOptions(options);
        options.size = GameOptions().size;
        driver::Pilot pilot(options);
        pilot.keepsGoing = true;
        pilot.aroundFrame = [&](const auto& step) { timeStep(pilot, step); };
        pilot.onSettled = [&] { measureIfNew(pilot); };
        script.run(pilot, std::nullopt);
    } catch (const driver::Failure& failure) {
        // Measuring takes seconds of the game's time, which a journey need not allow for.
        const std::string_view report = failure.what();
        fmt::print(stderr, "stopped early at {}\n", report.substr(0, report.find('\n')));
    }
}

void ScreenSurvey::timeStep(driver::Pilot& pilot, const std::function<void()>& step) {
    const Weak<Scene> before = director().runningScene();
    const Stopwatch watch;
    step();
    lastStepMs_ = watch.ms();
    if (before.get() == director().runningScene() || !director().runningScene()) return;
    const double openMs = drawFrame(pilot.renderer(), lastStepMs_).frameMs;
    std::optional<double>& quickest = screens_[driver::screenName()].openMs;
    quickest = std::min(openMs, quickest.value_or(openMs));
}

void ScreenSurvey::measureIfNew(driver::Pilot& pilot) {
    std::optional<FrameFigures>& frames = screens_[driver::screenName()].frames;
    if (frames) return;
    frames.emplace(
        pilot.renderer(),
        [&] {
            pilot.frame();
            return lastStepMs_;
        },
        true);
}

JSONNode ScreenSurvey::toJson() const {
    JSONNode list = JSONNode::array();
    for (const auto& [name, figures] : screens_) {
        if (!figures.frames || !figures.openMs) continue;
        JSONNode screen = JSONNode::object({{"name", name}, {"open_ms", rounded(*figures.openMs)}});
        list.push(screen.merge(figures.frames->toJson()));
    }
    return list;
}

}  // namespace pennant::bench
