/*
 * Measures start-up, a bare picture, a crowded scene, heap growth, staging speed and peak memory.
 * The two artificial scenes go through measureScene(), which puts them into a Pilot's game and
 * hands the frame loop to FrameFigures. growthKb() drives the real game instead: makeRoundTrip()
 * opens a screen and returnToLobby() brings the game back, which the next tap relies on. The
 * process-wide figures, start time and peak memory, take in whatever ran before them.
 */
#include "tests/bench/Figures.h"

#include <fmt/format.h>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cmath>
#include <ctime>
#include <fstream>

#include "app/AppDelegate.h"
#include "base/Random.h"
#include "base/Text.h"
#include "playengine/Staging.h"
#include "practice/match/Match.h"
#include "stage/Director.h"
#include "stage/Label.h"
#include "stage/Sprite.h"
#include "tests/bench/FrameTimer.h"
#include "tests/driver/Pilot.h"
#include "tests/driver/Routines.h"

namespace pennant::bench {
namespace {

using driver::Pilot;
using driver::Sight;

constexpr int kWarmUpTrips = 20;
constexpr int kMostBackKeys = 6;

double msSinceProcessStart() {
    constexpr std::size_t kStartTimeAfterName = 19;
    std::string stat;
    std::getline(std::ifstream("/proc/self/stat"), stat);
    // The process name may contain spaces and brackets, so fields are counted from behind the last
    // ')'. Item 0 is then the third field of the line, and item 19 the 22nd, the start time in
    // clock ticks since boot.
    const double ticks = std::stod(split(stat.substr(stat.rfind(')') + 2), ' ').at(kStartTimeAfterName));
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    // At 100 ticks a second, a start at tick 5000 is 50 s after boot; read at 50.25 s, this gives
    // 250 ms.
    return (static_cast<double>(now.tv_sec) - ticks / static_cast<double>(sysconf(_SC_CLK_TCK))) * 1e3 +
           static_cast<double>(now.tv_nsec) / 1e6;
}

/// The figures of a scene that `fill` puts in the game's place.
FrameFigures measureScene(const std::function<void(Scene&)>& fill) {
    Pilot pilot({});
    auto* scene = make<Scene>();
    fill(*scene);
    director().replaceScene(scene);
    const auto step = [] { return timedStep([] { director().step(AppDelegate::kFrameSeconds); }); };
    // One untimed step follows the change of scene, so its cost stays out of the figures.
    step();
    return {pilot.renderer(), step};
}

double heapKb() {
    const struct mallinfo2 heap = mallinfo2();
    // Large blocks are mapped outside the heap's arenas and counted in hblkhd alone; without it,
    // growth in them would go unseen.
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1024;
}

/// Whether the back key has led to the lobby, with nothing open over it.
bool returnToLobby(Pilot& pilot) {
    // The lobby is looked for before a key is pressed, so being there already costs none, and it
    // must be reached within five moves.
    for (int key = 0; key < kMostBackKeys && !pilot.hasQuit(); ++key) {
        if (driver::screenName() == "MainScene" && driver::popupNames().empty()) {
            pilot.waitForStillness();
            return true;
        }
        // From the mode choice the lobby lies forward, so the manager mode is entered again
        // instead of going back.
        if (driver::screenName() == "SelectModeScene") {
            driver::enter(pilot, "manager");
        } else {
            pilot.game().backKey();
        }
        pilot.settle();
    }
    return false;
}

void enterLobby(Pilot& pilot) {
    driver::enter(pilot, "manager");
    if (!returnToLobby(pilot)) throw driver::Failure("cannot reach the lobby");
}

bool makeRoundTrip(Pilot& pilot, const Sight::Button& button) {
    pilot.tap(button.point);
    pilot.settle();
    drawFrame(pilot.renderer(), 0);
    // These records grow with what the pilot does; left in place, they would count as the game's
    // own heap growth.
    pilot.requests.clear();
    pilot.hostJournal.clear();
    return returnToLobby(pilot);
}

}  // namespace

double startMs() {
    Pilot pilot({});
    pilot.frame();
    drawFrame(pilot.renderer(), 0);
    return rounded(msSinceProcessStart());
}

double floorMs() {
    return measureScene([](Scene& scene) {
               Sprite* sprite = greySprite(GameOptions().size);
               sprite->setScale(scene.width() / sprite->width());
               sprite->setPosition(scene.size().center());
               scene.addChild(sprite);
           })
        .frameMsP50;
}

JSONNode crowdedScene() {
    const FrameFigures figures = measureScene([](Scene& scene) {
        Random random;
        for (int index = 0; index < 2200; ++index) {
            // Every eleventh node is a label, which makes 200 labels and 2000 sprites. The
            // sprites' widths run from 32 to 39, so they share eight images.
            Node* node = index % 11 == 0 ? static_cast<Node*>(make<Label>(fmt::format("Player {}", index), "", 16.f))
                                         : greySprite({32 + index % 8, 32});
            node->setPosition(random.uniform(0, scene.width()), random.uniform(0, scene.height()));
            scene.addChild(node);
        }
    });
    return JSONNode::object({{"cpu_ms_p50", figures.cpuMsP50}, {"draw_calls", figures.drawCalls}});
}

double growthKb(int roundTrips) {
    Pilot pilot({.scenario = "season"});
    pilot.keepsGoing = true;
    enterLobby(pilot);
    std::vector<Sight::Button> buttons = Sight().buttons();
    // The filter makes a real trial trip with each button. One that fails may leave the game
    // anywhere, so it is restarted and led to the lobby before the next trial.
    std::erase_if(buttons, [&](const Sight::Button& button) {
        if (makeRoundTrip(pilot, button)) return false;
        fmt::print(stderr, "growth is measured without {}, from which the back key does not return\n", button.callback);
        pilot.restart();
        enterLobby(pilot);
        return true;
    });
    if (buttons.empty()) throw driver::Failure("no button of the lobby makes a round trip");

    double before = 0;
    for (int trip = 0; trip < kWarmUpTrips + roundTrips; ++trip) {
        // The heap is first read after the warm-up trips, so that what the game loads once and
        // keeps is not taken for growth.
        if (trip == kWarmUpTrips) before = heapKb();
        const Sight::Button& button = buttons[static_cast<std::size_t>(trip) % buttons.size()];
        if (!makeRoundTrip(pilot, button))
            throw driver::Failure("the back key no longer returns from " + button.callback);
    }
    return rounded(heapKb() - before);
}

double replaySpeed() {
    constexpr int kMatches = 20;
    practice::match::Lineup lineup{.pitchers = {{.id = 10}}};
    for (int slot = 0; auto& batter : lineup.order) batter.id = ++slot;

    double stagingMs = 0;
    int steps = 0;
    for (int seed = 0; seed < kMatches; ++seed) {
        // Writing the match stays outside the stopwatch, which covers parsing the replay and
        // staging it.
        const std::string replay = practice::match::writeMatch(seed, lineup, lineup).replay;
        const Stopwatch watch;
        BEngine engine;
        for (const ReplayRecord& record : BEngineReplayData::parse(replay)) {
            steps += stagePlay(engine, record).steps;
            changeSidesIfDue(engine);
        }
        stagingMs += watch.ms();
    }
    // Steps times the frame length is the playing time: 6000 ms of play staged in 10 ms gives 600.
    return std::round(steps * AppDelegate::kFrameSeconds * 1000 / stagingMs);
}

double peakRssMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux reports this peak in kilobytes, and it does not fall when memory is freed.
    return rounded(static_cast<double>(usage.ru_maxrss) / 1024);
}

}  // namespace pennant::bench
