/*
 * Replays one journey script with a pilot and passes its frames on to the caller's hooks. The
 * script supplies the options, each step is timed and checked for a change of running scene, and a
 * `driver::Failure` becomes the returned line instead of leaving the function.
 */
#include "tests/bench/JourneyReplay.h"

#include "hosts/desktop/GameOptions.h"
#include "stage/Director.h"
#include "tests/bench/FrameTimer.h"
#include "tests/driver/Pilot.h"
#include "tests/driver/Script.h"

namespace pennant::bench {

std::optional<std::string> replayJourney(const std::filesystem::path& journey, const JourneyHooks& hooks) {
    try {
        const driver::Script script(journey);
        GameOptions options;
        script.applyOptions(options);
        // Comes after the script's options, so that a size set by the journey gives way to the
        // default.
        options.size = GameOptions().size;
        driver::Pilot pilot(options);
        pilot.keepsGoing = true;
        pilot.aroundFrame = [&](const std::function<void()>& step) {
            // Weak, so that watching the old scene does not keep it alive through the step that
            // replaces it.
            const Weak<Scene> before = director().runningScene();
            const Stopwatch watch;
            step();
            const double stepMs = watch.ms();
            const bool opened = before.get() != director().runningScene() && director().runningScene();
            if (hooks.afterStep) hooks.afterStep(pilot, stepMs, opened);
        };
        if (hooks.onSettled) pilot.onSettled = [&] { hooks.onSettled(pilot); };
        pilot.onRequest = hooks.onRequest;
        script.run(pilot, std::nullopt);
    } catch (const driver::Failure& failure) {
        const std::string_view report = failure.what();
        return std::string(report.substr(0, report.find('\n')));
    }
    return std::nullopt;
}

}  // namespace pennant::bench
