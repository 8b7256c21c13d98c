/*
 * Turns the answer of a fetch into a `Route`, a plain value that says what to do next, and carries
 * out none of it. The fetch decides how the answer is read: league, ladder and schedule answers
 * are searched for a status or mode, while most other fetches lead to a fixed screen. League
 * statuses go through two tables, the off-season rows before the general ones. Input that fits no
 * rule still gives a route, such as `UnknownStatus`, `Stay` or `Ignore`.
 */
#include "shell/Routing.h"

#include <string_view>

#include "base/Json.h"

namespace pennant {
namespace {

using enum SceneIndex;
using Action = Route::Action;

constexpr Route to(SceneIndex scene) {
    return {Action::Move, scene};
}

struct OffSeasonRow {
    std::string_view status;
    SceneIndex screen;
    OffSeasonStep step;
};

constexpr OffSeasonRow kOffSeason[] = {
    {"OWNER_VISIT", OwnerVisit, kStepOwnerVisit},
    {"CONTRACT_MANAGER", ManagerAppoint, kStepManagerContract},
    {"RENEWAL_PLAYER", PlayerRenewal, kStepPlayerRenewal},
    {"NON_TENDER_FA", NonTenderFA, kStepNonTenderFA},
};

struct LeagueRow {
    std::string_view status;
    /// Empty for any mode.
    std::string_view mode;
    Route route;
};

// The first row that fits wins. Two statuses stand here once per mode: READY leads to `LeagueMain`
// with PR and to `PostSeasonMain` with PS, and with another mode it fits no row.
constexpr LeagueRow kLeague[] = {
    {"FRANCHISE", "", {Action::RetirePlayers}},
    {"TITLE_HOLDER", "", to(TitleHolder)},
    {"AWARD", "", to(Award)},
    {"PLAYING", "", {Action::LeagueBusy}},
    {"CREATING", "", to(LeagueSeasonPreview)},
    {"CREATED", "", to(LeagueSeasonPreview)},
    {"DONE", "", {Action::FetchLeagueState}},
    {"RESULT", "", to(SeasonReward)},
    {"FEED", "", to(ManagerRoom)},
    {"READY", "PR", to(LeagueMain)},
    {"ROUND_END", "PR", to(LeagueMain)},
    {"PR_RESULT", "PR", to(LeagueResult)},
    {"REST_DONE", "PR", {Action::SendAgain}},
    {"READY", "PS", to(PostSeasonMain)},
    {"ROUND_END", "PS", to(PostSeasonMain)},
    {"POST_SEASON", "PS", to(PostSeasonMatch)},
    {"POST_SEASON_END", "PS", to(PostSeasonMatch)},
    {"WORLD_SERIES", "PS", to(WorldSeriesMatch)},
    {"WORLD_SERIES_END", "PS", to(WorldSeriesMatch)},
};

Route routeLeague(const JSONNode& league, SceneIndex current, bool champion) {
    const std::string status = league["status"].asString();
    const std::string mode = league["leagueMode"].asString();
    // Has to come before the tables, where the same status leads to `TitleHolder`.
    if (champion && status == "TITLE_HOLDER") return to(ChampionDirect);
    for (const OffSeasonRow& row : kOffSeason) {
        if (row.status != status) continue;
        // A player already on the step's own screen gets that screen again with the new answer.
        // RENEWAL_PLAYER on `PlayerRenewal` moves to `PlayerRenewal`; from elsewhere it gives
        // `OffSeason` with `kStepPlayerRenewal`.
        return row.screen == current ? to(current) : Route{Action::OffSeason, NoScreen, row.step};
    }
    for (const LeagueRow& row : kLeague) {
        if (row.status == status && (row.mode.empty() || row.mode == mode)) return row.route;
    }
    return {Action::UnknownStatus};
}

Route routeLadder(const JSONNode& answer) {
    // Only the answer of a resumed match has no mode.
    if (!answer.has("mode")) return to(GameLoading);
    const std::string mode = answer["mode"].asString();
    if (mode == "JOIN") {
        const JSONNode groups = answer["joinInfo"]["groups"];
        const bool joinable = groups.at(0)["joinable"].asBool() || groups.at(1)["joinable"].asBool();
        return joinable ? to(LadderEnter) : Route{Action::LadderClosed};
    }
    // PLAY without `playInfo` matches nothing further down and ends as `Stay`.
    if (mode == "PLAY" && answer.has("playInfo")) {
        const bool unfinished = answer["playInfo"]["resumeMatchTeamId"].asInt64() > 0;
        return unfinished ? Route{Action::ResumeLadderMatch} : to(LadderMain);
    }
    if (mode == "REWARD") return to(LadderMain);
    if (mode == "MAINTENANCE") return to(LadderEnter);
    return {Action::Stay};
}

/// In the post-season the bracket takes the schedule's place.
Route routeSchedule(const JSONNode& league) {
    if (league["leagueMode"].asString() != "PS") return to(Schedule);
    return to(league["psMode"].asString() == "WS" ? WorldSeriesMatch : PostSeasonMatch);
}

}  // namespace

bool hasScreen(SceneIndex index) {
    // Relies on the order of the enum: an index added between `Main` and `Trade` counts as having
    // a screen unless it is excluded here.
    return index >= Main && index <= Trade && index != BoxScore && index != LadderRanking && index != SelectTeam;
}

Route routeAnswer(SceneIndex fetch, const JSONNode& answer, SceneIndex current, bool champion) {
    switch (fetch) {
        case Main: return {Action::FetchLobby};
        case Schedule: return routeSchedule(answer["league"]);
        case LadderState: return routeLadder(answer);
        case LeagueProceed:
        case LeagueState: return routeLeague(answer["league"], current, champion);
        case OtherTeamLobby: return to(TeamLobby);
        case OtherTeamInfo: return to(TeamInfo);
        case OtherTeamHistory: return to(TeamHistory);
        case OtherTeamManager: return to(ManagerInfo);
        case OtherTeamFranchise: return to(Franchise);
        case OtherTeamRoster:
        case OtherTeamLeagueRoster: return to(Roster);
        // The remaining fetches share their index with the screen they lead to. An index without a
        // screen gives the default route, `Ignore`.
        default: return hasScreen(fetch) ? to(fetch) : Route{};
    }
}

}  // namespace pennant
