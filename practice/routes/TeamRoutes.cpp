/*
 * Answers the pages about clubs: information, trophies, manager, franchise players and the
 * season's schedule. Pages that take a club are wrapped by the route setup, either for the user's
 * own club or for one named by id. The past they show comes from a history that is saved for the
 * user and invented on each request for others, with the user's own matches added from the
 * tallies. When the league enters its result, the saved history gains the titles won.
 */
#include <fmt/format.h>

#include <algorithm>

#include "practice/world/Answers.h"
#include "practice/world/Managers.h"
#include "practice/world/SeasonAnswers.h"
#include "practice/world/SeasonTable.h"

namespace practice {
namespace {

constexpr int kFoundingLevel = 10;
// Titles from this grade up count as championships.
constexpr int kFinalGrade = 60;
constexpr int kManyStars = 7;

std::string dateText(int64_t ms) {
    return formatTime(ms, "%Y.%m.%d");
}

struct Title {
    int count = 0;
    int64_t lastWon = 0;
    PRACTICE_SAVED(count, lastWon)
};

/// What a club has done before today. The user's is saved and grows; any other's follows from the seed.
struct ClubHistory {
    static constexpr auto kName = "clubHistory";

    int64_t founded = 0;
    /// The user's matches of this world are added from the tallies.
    int wins = 0, losses = 0, ladderWins = 0, ladderLosses = 0;
    int divisionTitles = 0;
    /// By league grade.
    std::map<int, Title> titles;
    /// By player id.
    std::map<int, int64_t> franchiseDates;
    PRACTICE_SAVED(founded, wins, losses, ladderWins, ladderLosses, divisionTitles, titles, franchiseDates)

    void start(World& world) {
        founded = world.now();
        // A new club has nothing but its founding date. An established one gets an invented past,
        // which moves that date back as well.
        if (world.scenario.isEstablished()) invent(world, world.club());
    }

    void invent(World& world, const Club& club) {
        // The draws below are made in a fixed order, so one that is added or moved changes the
        // values drawn after it.
        Random random = world.randomFor(kName, club.id);
        const int age = random.between(300, 500);
        founded = world.now() - age * kDay;
        wins = random.between(280, 360);
        losses = random.between(210, 270);
        ladderWins = random.between(90, 140);
        ladderLosses = random.between(60, 100);
        for (const SeasonGrade& grade : kSeasonGrades) {
            // Relies on the grades being in rising order: only those below the club's present
            // grade have been won.
            if (grade.grade >= club.leagueGrade) break;
            // Spreads the titles over the club's age: at an age of 400 days, grade 20 was won 400
            // * 20 / 80 = 100 days after the founding. Dividing before kDay is applied keeps this
            // to whole days.
            titles[grade.grade] = {grade.isTutorial ? 1 : random.between(1, 3),
                                   founded + age * grade.grade / 80 * kDay};
            divisionTitles += titles[grade.grade].count;
        }
        for (const auto& [id, stars] : club.franchiseStars)
            franchiseDates[id] = world.now() - random.between(5, 200) * kDay;
    }
};

// Gives a copy, so a change to it isn't saved; what should last must go through world.state.
// Another club's history is invented on each call, with its dates counted back from now.
ClubHistory historyOf(World& world, const Club& club) {
    if (club.id == kUserClubId) return world.state<ClubHistory>();
    ClubHistory history;
    history.invent(world, club);
    return history;
}

void recordSeason(World& world, JSONNode&) {
    ClubHistory& history = world.state<ClubHistory>();
    // Counted before the check for the champion, because first place in the standings is enough
    // for a division title.
    if (standingOf(world, kUserClubId).rank == 1) ++history.divisionTitles;
    if (!isUserChampion(world)) return;
    Title& title = history.titles[seasonOf(world).grade];
    // A grade's first title starts from an entry with a count of 0. Later ones replace the date,
    // so only the latest is kept.
    title = {title.count + 1, world.now()};
}

JSONNode recordJson(World& world, const Club& club, const ClubHistory& history) {
    // The tallies are about the user's matches, so for other clubs they must add nothing.
    const auto tally = [&](const char* deed) { return club.id == kUserClubId ? world.tallyOf(deed) : 0; };
    int championships = 0;
    for (const auto& [grade, title] : history.titles) championships += grade >= kFinalGrade ? title.count : 0;
    // Losses are the matches played less those won: 250 in the history, with 10 played and 6 won
    // since, give 254.
    return object({{"leagueWinCnt", history.wins + tally("league.won")},
                   {"leagueLoseCnt", history.losses + tally("league.played") - tally("league.won")},
                   {"ladderWinCnt", history.ladderWins + tally("ladder.won")},
                   {"ladderLoseCnt", history.ladderLosses + tally("ladder.played") - tally("ladder.won")},
                   {"prChampCnt", history.divisionTitles},
                   {"wsChampCnt", championships}});
}

JSONNode leaguePositionJson(World& world, const Club& club) {
    // Clubs with ids below kFirstOtherUserId play in the user's season, so their grade and rank
    // come from it. Any other club has its own grade and a rank from 1 to 5 made from its id: an
    // id ending in 3 gives 4.
    const bool isInUserSeason = club.id < kFirstOtherUserId;
    if (isInUserSeason && seasonOf(world).stage == Season::Stage::None) return object();
    const ClubInfo& info = world.catalogue.club(club.code);
    return object({{"leagueCode", info.league},
                   {"divisionCode", info.division},
                   {"leagueGrade", isInUserSeason ? seasonOf(world).grade : club.leagueGrade},
                   {"divisionRank", isInUserSeason ? standingOf(world, club.id).rank : 1 + club.id % 5}});
}

/// The ladder adds "ladderTeam".
JSONNode information(World& world, const Club& club) {
    const ClubHistory history = historyOf(world, club);
    return world.complete("teamInfo", object({{"team", teamJson(world, club)},
                                              {"leagueSimpleInfo", leaguePositionJson(world, club)},
                                              {"teamRecord", recordJson(world, club, history)},
                                              {"crtDate", dateText(history.founded)},
                                              {"lastLoginDate", dateText(world.now())},
                                              {"teamGreeting", club.greeting}}));
}

// The stored highest overall can be behind the present one, so the greater of the two is shown.
JSONNode lobby(World& world, const Club& club) {
    return clubSummaryJson(world, club)
        .set("highOverall", std::max(club.highestOverall, club.overall()))
        .set("fchisePlayers", franchiseStarsJson(club));
}

JSONNode trophies(World& world, const Club& club) {
    // Not const, because looking up a grade without a title adds an empty one. As this is a copy,
    // the saved history doesn't grow by it.
    ClubHistory history = historyOf(world, club);
    const auto trophy = [](int level, const std::string& code, bool isWonOnce, const Title& title) {
        return object({{"trophyCode", code},
                       {"trophyType", isWonOnce ? "ONE" : "MANY"},
                       {"winCnt", title.count},
                       {"imgPath", fmt::format("server/club/trophy_{}.png", level)},
                       {"updDateStr", dateText(title.lastWon)}});
    };
    // The founding trophy carries the founding date in place of a win, and a count of 0.
    JSONNode list = JSONNode::array({trophy(kFoundingLevel, "TEAM_CREATE", true, {0, history.founded})});
    // Each grade gets a trophy, won or not; without a title its count is 0.
    for (const SeasonGrade& grade : kSeasonGrades) {
        list.push(
            trophy(grade.grade, fmt::format("LEAGUE_{}", grade.grade), grade.isTutorial, history.titles[grade.grade]));
    }
    return object({{"teamTrophys", list}});
}

JSONNode manager(World& world, const Club& club) {
    return object({{"teamManager", teamManagerJson(world, club.id)}});
}

// The answer is built after the dismissal, so it shows the state that follows it.
JSONNode dismissManager(World& world, const Request&) {
    world.state<TeamManager>().dismiss();
    return manager(world, world.club());
}

JSONNode franchisePlayers(World& world, const Club& club) {
    ClubHistory history = historyOf(world, club);
    // For the franchise date, emplace keeps the one on record and falls back to now for a player
    // without one. That fallback goes into the copy only.
    const auto write = [&](const auto& entry) {
        const auto& [id, stars] = entry;
        const PlayerInfo& player = world.catalogue.player(id);
        // The stars are added to the overall: 80 with 3 stars is shown as 83.
        return simplePlayerJson(player, player.overall + stars)
            .merge(
                object({{"regCnt", stars},
                        {"starCnt", stars},
                        {"scoutDateStr", dateText(history.founded)},
                        {"fchiseDateStr", dateText(history.franchiseDates.emplace(id, world.now()).first->second)}}));
    };
    return object({{"fchisePlayers", arrayOf(club.franchiseStars, write)}});
}

JSONNode ownFranchisePlayers(World& world, const Request&) {
    Club& club = world.club();
    // Fills the club up to kManyStars and leaves players already there as they are, so a repeated
    // request adds nothing more. The id gives each new one 1 to 5 stars.
    if (world.scenario.has("many-stars")) {
        const auto stars = world.catalogue.playersWhere([](const PlayerInfo& player) { return player.grade() == "P"; });
        for (const PlayerInfo* star : stars) {
            if (std::ssize(club.franchiseStars) < kManyStars) club.franchiseStars.emplace(star->id, 1 + star->id % 5);
        }
    }
    // Must come before the page is built, as that works on a copy of the history. A player without
    // a date gets the present one here, and later requests keep it.
    for (const auto& [id, stars] : club.franchiseStars)
        world.state<ClubHistory>().franchiseDates.emplace(id, world.now());
    return franchisePlayers(world, club);
}

JSONNode schedule(World& world, const Request&) {
    const Season& season = runningSeason(world);
    // The post-season is answered separately, since the days below are laid out by the season's
    // rounds.
    if (season.isPostSeason()) return seasonAnswer(world);
    const auto leagueOf = [&](int teamId) { return world.catalogue.club(world.clubById(teamId).code).league; };
    JSONNode games = JSONNode::array();
    // Goes up to and including the day of the last round. Each day starts as a rest, and one with
    // a round, where roundOnDay isn't 0, gets the game's fields merged over that.
    for (int day = 1; day <= season.dayOfRound(season.rules().rounds); ++day) {
        JSONNode entry = object({{"ownTeamId", kUserClubId}, {"dayNo", day}, {"status", "REST"}});
        if (const int round = season.roundOnDay(day)) {
            const SeasonGame game = userGameOfRound(world, round);
            // The scores are written for games still to come as well, so the status has to be read
            // with them.
            entry.merge(object({{"homeTeamId", game.homeId},
                                {"awayTeamId", game.awayId},
                                {"matchType", leagueOf(game.homeId) == leagueOf(game.awayId) ? "LEAGUE" : "INTER"},
                                {"homeScore", game.homeScore},
                                {"awayScore", game.awayScore},
                                {"status", game.isPlayed ? "FINISHED" : "READY"}}));
        }
        games.push(entry);
    }
    const auto summary = [&](int teamId) { return clubSummaryJson(world, world.clubById(teamId)); };
    return object({{"league", leagueJson(world)}, {"teams", arrayOf(seasonClubIds(world), summary)}, {"games", games}});
}

}  // namespace

void addTeamRoutes(Routes& routes) {
    using Page = JSONNode (*)(World&, const Club&);
    const auto ofUser = [](Page page) {
        // The page is captured by value, because the handler is called after this function has
        // returned.
        return [page](World& world, const Request&) { return page(world, world.club()); };
    };
    const auto ofClub = [](Page page) {
        return [page](World& world, const Request& request) {
            return page(world, world.clubById(request.number("teamId")));
        };
    };
    routes.get("/teams/teamInfo/@me", ofUser(information));
    routes.get("/teams/@me/teamManager", ofUser(manager));
    routes.get("/teams/manager/dismiss", dismissManager);
    routes.get("/teams/fchise/list", ownFranchisePlayers);
    routes.get("/teams/{teamId}", ofClub(lobby));
    routes.get("/teams/{teamId}/info", ofClub(information));
    routes.get("/teams/{teamId}/trophy", ofClub(trophies));
    routes.get("/teams/{teamId}/manager", ofClub(manager));
    routes.get("/teams/{teamId}/fchise", ofClub(franchisePlayers));
    routes.get("/leagues/@current/schedule", schedule);
    routes.contribute("league.entered.RESULT", recordSeason);
    routes.variant("many-stars");  // three pages of franchise players
}

}  // namespace practice
