/*
 * Runs the benches one after another and prints their figures as a single JSON report on standard
 * output. Journeys named on the command line limit the screen survey and the first openings; the
 * other figures are taken regardless. The survey replays the journeys first, then `addFirstOpens`
 * replays them again to add to the survey's screens.
 */
#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "hosts/desktop/GameOptions.h"
#include "tests/bench/DrawFigures.h"
#include "tests/bench/Figures.h"
#include "tests/bench/OpenFigures.h"
#include "tests/bench/ScreenSurvey.h"

using namespace pennant;
using namespace pennant::bench;

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> allJourneys() {
    std::vector<fs::path> journeys;
    for (const fs::path& path : fs::recursive_directory_iterator(PENNANT_JOURNEYS)) {
        // The test looks at the immediate folder alone: `developer/a.journey` is left out,
        // `developer/x/a.journey` is not.
        if (path.extension() == ".journey" && path.parent_path().filename() != "developer") journeys.push_back(path);
    }
    // Directory iteration has no set order; sorting gives repeated runs the same sequence of
    // replays.
    std::ranges::sort(journeys);
    return journeys;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Measures Pennant at 1136 x 640 and prints the figures as JSON.", "pennant-bench");
    std::vector<fs::path> journeys;
    int roundTrips = 200;
    app.add_option("journeys", journeys, "Measure the screens of these journeys instead of all")
        ->check(CLI::ExistingFile);
    app.add_option("--round-trips", roundTrips, "Trips from the lobby over which growth is measured")
        ->check(CLI::PositiveNumber);

    return runProgram(app, argc, argv, [&] {
        JSONNode report = JSONNode::object({{"start_ms", startMs()}});
        report.set("floor_ms", floorMs());
        report.set("crowded_scene", crowdedScene());
        report.set("replay_speed", replaySpeed());
        report.set("growth_kb", growthKb(roundTrips));
        report.set("json_ratio", jsonRatio());
        report.set("list_growth", listGrowth());
        report.set("idle_draws", idleDraws());
        report.set("long_lists", longLists());
        if (journeys.empty()) journeys = allJourneys();
        ScreenSurvey survey;
        for (const fs::path& journey : journeys) survey.replay(journey);
        // Read after the survey but before `addFirstOpens`, so that the memory of the second
        // replays does not count in the peak.
        report.set("peak_rss_mb", peakRssMb());
        JSONNode screens = survey.toJson();
        addFirstOpens(screens, journeys);
        fmt::print("{}\n", report.set("screens", screens).write());
        return 0;
    });
}
