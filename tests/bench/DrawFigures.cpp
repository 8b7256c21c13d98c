#include "tests/bench/DrawFigures.h"

#include <fmt/format.h>

#include <string>
#include <vector>

#include "tests/bench/FrameTimer.h"
#include "tests/driver/Commands.h"
#include "tests/driver/Pilot.h"
#include "tests/driver/Sight.h"

namespace pennant::bench {
namespace {

using driver::Pilot;

constexpr int kLongList = 500;

/// A screen with a list, and the patch of the answer that fills it with that many items.
struct ListCase {
    const char* name;
    std::vector<std::string> before;
    /// Where `before` leads, and the back key returns to.
    const char* from;
    std::string patchedRoute;
    JSONNode (*patch)(int items);
    std::vector<std::string> after;
};

JSONNode scheduleOf(int games) {
    constexpr int kOwnClub = 19000;
    JSONNode list = JSONNode::array();
    for (int day = 1; day <= games; ++day) {
        JSONNode game = JSONNode::object({{"ownTeamId", kOwnClub}, {"dayNo", day}});
        const bool atHome = day % 2 == 0;
        game.set("homeTeamId", atHome ? kOwnClub : kOwnClub + 1 + day % 9)
            .set("awayTeamId", atHome ? kOwnClub + 1 + day % 9 : kOwnClub)
            .set("matchType", day % 5 == 0 ? "INTER" : "LEAGUE")
            .set("homeScore", day % 7)
            .set("awayScore", day % 4)
            .set("status", day % 6 == 0      ? "REST"
                           : day < games / 2 ? "FINISHED"
                                             : "READY");
        list.push(game);
    }
    return JSONNode::object({{"games", list}});
}

JSONNode newsOf(int items) {
    JSONNode list = JSONNode::array();
    for (int number = 1; number <= items; ++number) {
        JSONNode item = JSONNode::object(
            {{"feedNo", number},
             {"creator", number % 2 == 0 ? "OWNER" : "FAN"},
             {"feedType", "LEAGUE"},
             {"msg", fmt::format("@{{B,20,244,241,232,255,28,4}}Item {}\n@{{R,17,201,211,223,255,24,0}}The club "
                                 "won again, and the fans are talking about the pitching.",
                                 number)}});
        if (number % 3 == 0) {
            item.set("data",
                     JSONNode::object(
                         {{"type", "SELECT"}, {"replyCnt", 2}, {"reply1", "Well done"}, {"reply2", "Not yet"}}));
        }
        list.push(item);
    }
    return JSONNode::object({{"feeds", list}});
}

const std::vector<ListCase>& listCases() {
    static const std::vector<ListCase> cases{
        {"schedule",
         {"enter manager", "tap @pCcbiLeagueNode", "expect screen LeagueMainScene"},
         "LeagueMainScene",
         "GET /leagues/@current/schedule",
         scheduleOf,
         {"tap \"Schedule\"", "expect screen ScheduleScene"}},
        {"news_feed",
         {"enter manager", "tap @pCcbiLeagueNode", "tap \"Schedule\"", "expect screen ScheduleScene"},
         "ScheduleScene",
         "POST /feeds",
         newsOf,
         {"tap \"News\"", "expect screen ManagerRoomScene"}},
    };
    return cases;
}

/// Opens the screen from where `before` led, with that many items unless none, measures it once it is still, and
/// goes back.
FrameFigures measureList(Pilot& pilot, const ListCase& list, int items) {
    constexpr int kMostBackKeys = 4;
    const driver::Context context{pilot, {}, std::nullopt};
    if (items > 0) driver::runCommand(context, "server patch " + list.patchedRoute + " " + list.patch(items).write());
    for (const std::string& line : list.after) driver::runCommand(context, line);
    pilot.waitForStillness();
    const FrameFigures figures = measureFrames(pilot);
    for (int key = 0; key < kMostBackKeys && driver::screenName() != list.from; ++key) {
        pilot.game().backKey();
        pilot.settle();
    }
    if (driver::screenName() != list.from)
        throw driver::Failure(fmt::format("the back key does not leave the {}", list.name));
    return figures;
}

}  // namespace

int idleDraws() {
    Pilot pilot({.scenario = "season"});
    const driver::Context context{pilot, {}, std::nullopt};
    // The lobby's ladder badge pulses for as long as it shows; on the team menu nothing moves.
    for (const char* line : {"enter manager", "tap \"Team\"", "expect screen TeamLobbyScene"}) {
        driver::runCommand(context, line);
    }
    pilot.waitForStillness();
    return FrameFigures(pilot.renderer(),
                        [&] {
                            pilot.frame();
                            return StepCost{};
                        })
        .idleDraws;
}

JSONNode longLists() {
    // A frame of either costs a tenth of a millisecond or two, which a busy machine sways by as much from one run to
    // the next: each length opens in turn in every round, and the report takes the medians.
    constexpr int kRounds = 5;
    JSONNode report = JSONNode::object();
    for (const ListCase& list : listCases()) {
        Pilot pilot({.scenario = "season"});
        const driver::Context context{pilot, {}, std::nullopt};
        for (const std::string& line : list.before) driver::runCommand(context, line);
        std::vector<FrameFigures> usual;
        std::vector<FrameFigures> longer;
        for (int round = 0; round < kRounds; ++round) {
            usual.push_back(measureList(pilot, list, 0));
            longer.push_back(measureList(pilot, list, kLongList));
        }
        const FrameFigures usualMedian = FrameFigures::median(usual);
        const FrameFigures longMedian = FrameFigures::median(longer);
        report.set(list.name, JSONNode::object({{"usual", usualMedian.toJson()},
                                                {"long", longMedian.toJson()},
                                                {"items", kLongList},
                                                {"rounds", kRounds},
                                                {"cpu_ratio", rounded(longMedian.cpuMsP50 / usualMedian.cpuMsP50)}}));
    }
    return report;
}

}  // namespace pennant::bench
