/*
 * Writes the news for the current day of the user's season and keeps it until that day changes.
 * todaysNews builds a key from the season's progress; when the key is new and no game is under
 * way, writeEdition gathers items from the last game, the standings and the club's players. The
 * small writers only return or append items, while todaysNews stores and numbers them. Editions
 * are written on request, so a day on which nobody asks gets none.
 */
#include "practice/world/News.h"

#include <fmt/format.h>

#include <algorithm>

#include "practice/world/Answers.h"
#include "practice/world/SeasonLeaders.h"
#include "practice/world/SeasonTable.h"

namespace practice {
namespace {

using Edition = std::vector<NewsItem>;

// Only the season's goal, the interview and the fans' gift carry ap; the other items keep
// NewsItem's default of 0.
constexpr int kGoalAp = 300;
constexpr int kInterviewAp = 100;
constexpr int kFanAp = 150;
constexpr int kWorryingTiredness = 50;

// Numbers the replies from 1 in the order given, so an item's reactions must match them in order
// and count. With two replies, replyCnt is 2 and reply3 stays the text "null"; a third reply is
// set over it.
JSONNode question(std::initializer_list<const char*> replies) {
    JSONNode data = object({{"type", "SELECT"}, {"replyCnt", replies.size()}, {"reply3", "null"}});
    for (int number = 1; const char* reply : replies) data.set(fmt::format("reply{}", number++), reply);
    return data;
}

JSONNode link(const char* label, const char* place) {
    return object({{"type", "LINK"}, {"linkLabel", label}, {"linkLoc", place}});
}

// Looks first in the user's series of the current round, then in the regular season, so before the
// first game of a new series it gives the last regular game. Null means that neither holds a game.
// The pointer goes into the season's own lists and lasts only while they are unchanged.
const SeasonGame* lastGame(const Season& season) {
    const Series* series = season.userSeries();
    if (series && series->gamesPlayed() > 0) return &series->games[series->gamesPlayed() - 1];
    return season.played.empty() ? nullptr : &season.played.back();
}

NewsItem seasonGoal(const Season& season) {
    return {.creator = "OWNER",
            .code = "GOAL",
            .headline = fmt::format("A new {} season", season.rules().name),
            .body = fmt::format("We have {} games ahead of us, and the board wants to hear from you. What are we "
                                "playing for this year?",
                                season.rules().rounds),
            .data = question({"Nothing less than the title.", "A winning record.", "Time for our young players."}),
            .reactions = {"That is what I like to hear. I have told the board to clear a shelf.",
                          "Sensible. Win more than you lose, and the stands will fill.",
                          "Patience, then. I want to see them grow by the season's end."},
            .ap = kGoalAp};
}

NewsItem interview(World& world, const SeasonGame& game) {
    const bool won = game.winnerId() == kUserClubId;
    // The higher score comes first whoever won, so a 3-5 defeat reads "A 5-3 loss".
    const std::string score =
        fmt::format("{}-{}", std::max(game.homeScore, game.awayScore), std::min(game.homeScore, game.awayScore));
    const std::string& opponent = world.clubById(game.opponentOf(kUserClubId)).name;
    // The headline's pattern is picked at run time, which fmt accepts only through fmt::runtime;
    // both patterns take the score and then the opponent.
    return {
        .creator = "INTERVIEW",
        .headline = fmt::format(fmt::runtime(won ? "A {} win over the {}" : "A {} loss to the {}"), score, opponent),
        .body = won ? "The press is waiting outside the locker room. What made the difference today?"
                    : "The press is waiting outside the locker room. What went wrong today?",
        .data = won ? question({"The players did. I only watched.", "We prepared better than they did."})
                    : question({"Blame me, not the players.", "They were simply better today."}),
        .reactions = {"Your words were read aloud in the locker room, and they went down well.",
                      "A frank answer. It made the front of the sports pages."},
        .ap = kInterviewAp};
}

JSONNode comparisonSide(World& world, int teamId) {
    const Club& club = world.clubById(teamId);
    const Standing standing = standingOf(world, teamId);
    // Average and ERA are worked out from this sum, not averaged over the players, so a batter
    // with 100 at-bats weighs ten times as much as one with 10. Players outside the line-up are
    // left out.
    StatLine total;
    for (const OwnedPlayer& owned : club.players) {
        if (club.isInLineUp(owned.id)) total += seasonLine(world, club, owned);
    }
    return clubSummaryJson(world, club)
        .merge(object({{"ownTeam", teamId == kUserClubId},
                       {"winCnt", standing.wins},
                       {"loseCnt", standing.losses},
                       {"rank", standing.rank},
                       {"batAvg", averageText(total.bat.average())},
                       {"pitEra", fmt::format("{:.2f}", total.pit.era())},
                       {"batHr", total.bat.homeRuns},
                       {"batSb", total.bat.steals},
                       {"pitK", total.pit.strikeouts}}));
}

NewsItem preview(World& world, const SeasonGame& game) {
    const std::string& park = world.catalogue.club(world.clubById(game.homeId).code).park;
    return {.creator = "ANALYST",
            .headline = "Next up: the " + world.clubById(game.opponentOf(kUserClubId)).name,
            .body = fmt::format("We meet them at {}. This is how the two clubs have played so far.", park),
            .data = object({{"type", "COMPARE"},
                            {"home", comparisonSide(world, game.homeId)},
                            {"away", comparisonSide(world, game.awayId)}})};
}

void addPlayerNews(World& world, Edition& edition) {
    const Club& club = world.club();
    // On an empty list max_element gives the end iterator, which must not be dereferenced; both
    // searches below rely on this check.
    if (club.players.empty()) return;
    const auto homeRuns = [](const OwnedPlayer& owned) { return owned.league.bat.homeRuns; };
    // Of players level at the top, max_element gives the first in the club's list. A best of 0
    // home runs makes no news, so this item is missing early in a season.
    const OwnedPlayer& slugger = *std::ranges::max_element(club.players, {}, homeRuns);
    if (homeRuns(slugger) > 0) {
        edition.push_back({.headline = world.catalogue.player(slugger.id).fullName + " leads the club in home runs",
                           .body = fmt::format("He has hit {} this season and is batting {}. Pitchers around the "
                                               "league have begun to take notice.",
                                               homeRuns(slugger), averageText(slugger.league.bat.average())),
                           .data = link("See the league's leaders", "STAT"),
                           .playerId = slugger.id});
    }
    const OwnedPlayer& weary = *std::ranges::max_element(club.players, {}, &OwnedPlayer::tiredness);
    if (weary.tiredness >= kWorryingTiredness) {
        const PlayerInfo& player = world.catalogue.player(weary.id);
        edition.push_back({.creator = "LOCKER_ROOL",
                           .headline = player.fullName + " is worn out",
                           .body = "He was the last to leave the trainer's table again. Rest him before he gets hurt.",
                           .data = link("Go to the roster", player.isPitcher() ? "PITCHER_ROSTER" : "FIELDER_ROSTER")});
    }
}

NewsItem managerReport(World& world) {
    const Standing standing = standingOf(world, kUserClubId);
    return {.creator = "MANAGER",
            .headline = fmt::format("Where we stand at {}-{}", standing.wins, standing.losses),
            .body = standing.rank == 1
                        ? "We lead the division, and nobody in that room thinks that the job is done. I will keep the "
                          "line-up as it is for as long as it keeps winning."
                        : fmt::format("We are {:g} games behind the division's leader. That is no gap that one good "
                                      "week cannot close, and I have told the players so.",
                                      standing.gamesBehind)};
}

// The order of the calls is the order of the items, and so of their numbers. With no season under
// way only the scouts' item can come out, and until the tutorial is completed such an edition is
// empty.
Edition writeEdition(World& world) {
    const Season& season = seasonOf(world);
    Edition edition;
    if (season.stage != Season::Stage::None) {
        const SeasonGame* last = lastGame(season);
        edition.push_back(last ? interview(world, *last) : seasonGoal(season));
        if (season.isRestDay()) {
            edition.push_back({.creator = "REST",
                               .headline = "No game today",
                               .body = "The park is quiet and the players are with their families. They will come "
                                       "back with fresher legs."});
        } else if (last && season.stage == Season::Stage::Ready) {
            // todaysGame throws a Refusal unless the stage is Ready and today is no rest day; the
            // conditions above rule both out.
            edition.push_back(preview(world, todaysGame(world)));
        }
        if (last && last->winnerId() == kUserClubId) {
            edition.push_back({.creator = "FAN",
                               .headline = "The supporters' club has passed the hat round",
                               .body = "That win had the whole stand singing. Put this towards the next one!",
                               .data = object({{"type", "BUTTON"}, {"buttonLabel", "Thank the fans"}}),
                               .reactions = {"See you at the park. We will be the loud ones behind the dugout."},
                               .ap = kFanAp});
        }
        if (last) edition.push_back(managerReport(world));
        addPlayerNews(world, edition);
    }
    // A link would lead a new user away from the guided first season.
    if (world.club().tutorialState != "COMPLETED") {
        // This takes out the home-run and tiredness items, which are built with link().
        std::erase_if(edition, [](const NewsItem& item) { return item.data.has("linkLoc"); });
    } else {
        edition.push_back({.creator = "SECRETARY",
                           .headline = "The scouts have sent their reports",
                           .body = "They are on your desk, with the free agents on top. Shall I call them in?",
                           .data = link("Meet the scouts", "SCOUT")});
    }
    return edition;
}

}  // namespace

int News::openCount() const {
    return static_cast<int>(isRead ? std::ranges::count_if(items, &NewsItem::awaitsReply) : std::ssize(items));
}

News& todaysNews(World& world) {
    const Season& season = seasonOf(world);
    News& news = world.state<News>();
    // While a game is being played the day has not turned yet.
    const bool isPlaying = season.stage == Season::Stage::Playing || season.stage == Season::Stage::Resting;
    const int seriesGames = season.userSeries() ? season.userSeries()->gamesPlayed() : 0;
    // A post-season game leaves season.day as it was, so the round and the games played in the
    // series complete the key: day 30 with three games in the round "WS" ends in "30.WS3".
    const std::string day = fmt::format("{}.{}.{}{}", season.number, season.day, season.postSeasonRound(), seriesGames);
    // recordUserGame has already moved the count on when the stage becomes Playing. An edition
    // written then would give away the result and lack the preview, which needs Ready, and the
    // unchanged key would keep it for the rest of the day.
    if (day == news.day || isPlaying) return news;

    news.day = day;
    news.items = writeEdition(world);
    news.isRead = false;
    // Numbers run on across editions, so an item of today never shares its number with one of an
    // earlier day.
    for (NewsItem& item : news.items) item.number = ++news.lastNumber;
    return news;
}

}  // namespace practice
