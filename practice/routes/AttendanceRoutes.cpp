#include <fmt/format.h>

#include "practice/world/Answers.h"
#include "practice/world/Inbox.h"

namespace practice {
namespace {

constexpr int kCalendarDays = 31;
constexpr int kRookieDays = 7;

/// A run of rewards, one for each day on which the user comes.
struct Run {
    int taken = 0;
    int lastDay = 0;
    PRACTICE_SAVED(taken, lastDay)

    /// Nothing is handed out during the first-run tutorial.
    bool isDue(World& world) const { return lastDay != world.today() && world.club().tutorialState == "COMPLETED"; }
    void take(World& world) {
        if (!isDue(world)) throw Refusal{"ALREADY_RECV_REWARD"};
        ++taken;
        lastDay = world.today();
    }
};

struct Attendance {
    static constexpr auto kName = "attendance";
    Run daily;
    Run rookie;
    PRACTICE_SAVED(daily, rookie)

    void start(World& world) {
        if (!world.scenario.isEstablished()) return;
        const bool isDue = world.scenario.has("attendance");
        daily = {.taken = 11, .lastDay = isDue ? 0 : world.today()};
        rookie.taken = isDue ? 2 : kRookieDays;
    }
};

Reward calendarReward(int day) {
    if (day == kCalendarDays) return {.cash = 30};
    if (day % 3 == 0 && day <= 27) return day % 2 == 0 ? Reward{.cash = 10} : Reward{.ap = 2000};
    return {.ap = 500};
}

JSONNode takeDaily(World& world, const Request&) {
    Run& run = world.state<Attendance>().daily;
    run.take(world);
    const int today = (run.taken - 1) % kCalendarDays + 1;
    JSONNode images = JSONNode::array();
    for (int day = 1; day <= kCalendarDays; ++day) {
        const Reward reward = calendarReward(day);
        const std::string kind = reward.ap > 0 ? fmt::format("AP_{}", reward.ap) : fmt::format("CASH_{}", reward.cash);
        images.push(object({{"first", day}, {"second", rewardImage(kind)}}));
    }
    const JSONNode result = object({{"month", dateId(world.now()) / 100 % 100},
                                    {"day", today},
                                    {"maxDay", kCalendarDays},
                                    {"reward", grant(world, calendarReward(today))},
                                    {"rewardImgPaths", images}});
    return withTeam(world, object({{"result", result}}));
}

struct RookieGift {
    const char* description;
    const char* kind;
    Reward reward;
};

JSONNode takeRookie(World& world, const Request&) {
    Run& run = world.state<Attendance>().rookie;
    if (run.taken >= kRookieDays) throw Refusal{"ALREADY_RECV_REWARD"};
    run.take(world);
    const RookieGift gifts[kRookieDays] = {{"3,000 AP", "AP", {.ap = 3000}},
                                           {"20 gems", "CASH", {.cash = 20}},
                                           {"A skill", "SKILL", {.skills = {world.catalogue.skills.front().code}}},
                                           {"5,000 AP", "AP", {.ap = 5000}},
                                           {"10 energy", "ENERGY", {.energy = 10}},
                                           {"50 gems", "CASH", {.cash = 50}},
                                           {"A gold player", "PLAYER", {.players = drawPlayers(world, 1, "G")}}};
    const auto dayJson = [&](const RookieGift& gift) {
        return object({{"day", &gift - gifts + 1}, {"descr", gift.description}, {"itemPath", rewardImage(gift.kind)}});
    };
    const JSONNode result = object({{"attendanceNuReward", arrayOf(gifts, dayJson)},
                                    {"day", run.taken},
                                    {"reward", grant(world, gifts[run.taken - 1].reward)}});
    return withTeam(world, object({{"result", result}}));
}

void addFlags(World& world, JSONNode& summary) {
    const Attendance& attendance = world.state<Attendance>();
    summary.set("attendanceAvailable", attendance.daily.isDue(world));
    summary.set("attendanceNuAvailable", attendance.rookie.taken < kRookieDays && attendance.rookie.isDue(world));
}

}  // namespace

void addAttendanceRoutes(Routes& routes) {
    routes.post("/teams/@me/attendanceReward", takeDaily);
    routes.post("/teams/@me/attendanceNuReward", takeRookie);
    routes.contribute("mainInfo", addFlags);
    routes.variant("attendance");
}

}  // namespace practice
