/*
 * Works out the schedule, the scores, the tables and the bracket. Only the user's games and the
 * series are stored; gamesOfRound derives all other results again from the seed whenever standings
 * needs them. The order of the random draws and the make-up of their keys must therefore stay as
 * they are, or rounds already played would change their results. Series are kept in the order they
 * were drawn, on which both placeInBracket and drawNextRound rely.
 */
#include "practice/world/SeasonTable.h"

#include <algorithm>

namespace practice {
namespace {

/// In a season of this length or more, clubs meet for three games running.
constexpr int kLongSeason = 24;
constexpr int kStarters = 5;

// Half the sum of the leads in wins and in losses: 10-4 against 8-6 gives (2 + 2) / 2 = 2.
double gamesBehind(const Standing& leader, const Standing& club) {
    return (leader.wins - club.wins + club.losses - leader.losses) / 2.0;
}

// Needs the table sorted, best first: a club's place is the number of clubs entered in its race so
// far, and the first one entered is the leader. The races hold pointers into the table, so it must
// not grow or be sorted meanwhile.
void rank(std::vector<Standing>& table, bool hasWildCard) {
    std::map<std::string, std::vector<const Standing*>> races;
    const auto enter = [&](const std::string& race, const Standing& club, int& place, double& behind) {
        races[race].push_back(&club);
        place = static_cast<int>(races[race].size());
        behind = gamesBehind(*races[race].front(), club);
    };
    for (Standing& club : table) {
        enter(club.league + club.division, club, club.rank, club.gamesBehind);
        // The division rank has just been set above, which keeps the division leaders out of the
        // wild card race.
        if (hasWildCard && club.rank > 1) enter(club.league, club, club.wildCardRank, club.wildCardGamesBehind);
    }
}

// Called with the series in drawn order, so that a later round overwrites the rank of an earlier
// one. The winner of a division series has rank 3, and 2 after winning the CS as well. Slots run
// from 1 to 4: the lower club of series 2 gets 2 * 1 + 2 = 4.
void placeInBracket(Standing& club, const Series& series) {
    if (!series.involves(club.teamId)) return;
    const int side = series.clubs[0] == club.teamId ? 1 : 2;
    const bool hasWon = series.winnerId() == club.teamId;
    if (series.round == "DS") {
        club.bracketSlot = 2 * (series.number - 1) + side;
        club.postSeasonRank = hasWon ? 3 : 4;
    } else if (series.round == "CS") {
        club.postSeasonRank = hasWon ? 2 : 3;
    } else {
        club.finalSlot = side;
        if (series.winnerId() != 0) club.finalRank = hasWon ? 1 : 2;
    }
}

Series newSeries(std::string round, std::string league, int number, int upperId, int lowerId) {
    // U marks a game at the upper club's ground and L one at the lower's, so the upper club is at
    // home in the deciding last game.
    const std::string_view grounds = round == "DS" ? "UULLU" : "UULLLUU";
    Series series{std::move(round), std::move(league), number, {upperId, lowerId}, {}};
    for (const char ground : grounds) {
        series.games.push_back({.number = static_cast<int>(series.games.size()) + 1,
                                .homeId = ground == 'U' ? upperId : lowerId,
                                .awayId = ground == 'U' ? lowerId : upperId});
    }
    return series;
}

/// The best division leader meets the wild card, and the other two leaders each other.
void drawDivisionSeries(World& world) {
    std::map<std::string, std::vector<int>> leaders;
    std::map<std::string, int> wildCards;
    for (const Standing& club : standings(world)) {
        // The standings come best first, so seeds[0] is the league's best leader. The draw counts
        // on three divisions in each league.
        if (club.rank == 1) leaders[club.league].push_back(club.teamId);
        if (club.wildCardRank == 1) wildCards[club.league] = club.teamId;
    }
    for (const auto& [league, seeds] : leaders) {
        // A league's two series must stay next to each other, since drawNextRound pairs
        // neighbours.
        seasonOf(world).series.push_back(newSeries("DS", league, 1, seeds[0], wildCards[league]));
        seasonOf(world).series.push_back(newSeries("DS", league, 2, seeds[1], seeds[2]));
    }
}

}  // namespace

std::vector<int> seasonClubIds(World& world) {
    const std::string& userCode = world.club().code;
    std::vector<int> ids;
    for (const ClubInfo& info : world.catalogue.clubs) {
        // The user's club takes the place of the catalogue club with its code, and that place's id
        // is passed over. With the user third, the fourth club still gets kFirstLeagueClubId + 3.
        ids.push_back(info.code == userCode ? kUserClubId : kFirstLeagueClubId + static_cast<int>(ids.size()));
    }
    return ids;
}

std::string userLeague(World& world) {
    return world.catalogue.club(world.club().code).league;
}

std::vector<SeasonGame> gamesOfRound(World& world, int round) {
    const Season& season = seasonOf(world);
    std::vector<int> circle = seasonClubIds(world);
    // The seed has only the season's number, so all rounds turn the same circle.
    world.randomFor("schedule", season.number).shuffle(circle);
    // The user's club stands still while the others turn round it, so that everybody meets everybody.
    std::iter_swap(circle.begin(), std::ranges::find(circle, kUserClubId));
    // In a long season rounds 1 to 3 are meeting 0 and rounds 4 to 6 meeting 1; in a short one
    // each round is a new meeting.
    const int meeting = (round - 1) / (season.rules().rounds >= kLongSeason ? 3 : 1);
    std::rotate(circle.begin() + 1, circle.begin() + 1 + meeting % (std::ssize(circle) - 1), circle.end());

    std::vector<SeasonGame> games;
    for (std::size_t i = 0; i < circle.size() / 2; ++i) {
        // Pairs the first with the last, the second with the last but one, and so on. The user
        // stands first, so the user's game is always the first of the round, as userGameOfRound
        // expects. Home and away change with each meeting.
        SeasonGame game{.number = round, .homeId = circle[i], .awayId = circle[circle.size() - 1 - i]};
        if (meeting % 2 == 1) std::swap(game.homeId, game.awayId);
        if (round <= season.roundsPlayed()) game = i == 0 ? season.played[round - 1] : withInventedScore(world, game);
        games.push_back(game);
    }
    return games;
}

SeasonGame userGameOfRound(World& world, int round) {
    return gamesOfRound(world, round).front();
}

SeasonGame withInventedScore(World& world, SeasonGame game, int winnerId) {
    constexpr double kEdgePerPoint = 0.002;
    // Three digits are left for the game's number and, in the seed, two for the season. Home and
    // away count separately, so the return fixture has a score of its own.
    const int64_t fixture = (int64_t{game.homeId} * kFirstOtherUserId + game.awayId) * 1000 + game.number;
    Random random = world.randomFor("score", fixture * 100 + seasonOf(world).number);
    const int edge = world.clubById(game.homeId).overall() - world.clubById(game.awayId).overall();
    // A given winner skips the draw. Otherwise 50 points of advantage make 0.52 + 0.1 = 0.62 for
    // the home club, and the limits are reached at 90 points more or 110 fewer.
    const bool homeWins =
        winnerId != 0 ? winnerId == game.homeId : random.chance(std::clamp(0.52 + edge * kEdgePerPoint, 0.3, 0.7));
    const int loserRuns = random.below(6);
    // At least one run more than the loser, so there is no tie.
    const int winnerRuns = loserRuns + random.between(1, 4);
    game.isPlayed = true;
    game.homeScore = homeWins ? winnerRuns : loserRuns;
    game.awayScore = homeWins ? loserRuns : winnerRuns;
    return game;
}

int starterOf(World& world, int teamId) {
    const Club& club = world.clubById(teamId);
    if (teamId == kUserClubId) return club.starterId();
    const Season& season = seasonOf(world);
    const int games = season.userSeries() ? season.userSeries()->gamesPlayed() : season.roundsPlayed();
    // With nextStarter at 3 and 4 games played, (3 + 4) % 5 = 2 picks the third starter.
    return club.slots[kFirstStarterSlot + (club.nextStarter + games) % kStarters];
}

std::vector<Standing> standings(World& world) {
    const Season& season = seasonOf(world);
    std::map<int, int> wins;
    for (int round = 1; round <= season.roundsPlayed(); ++round) {
        for (const SeasonGame& game : gamesOfRound(world, round)) ++wins[game.winnerId()];
    }
    std::vector<Standing> table;
    for (const int id : seasonClubIds(world)) {
        const ClubInfo& info = world.catalogue.club(world.clubById(id).code);
        // Each club plays once a round, so the rounds it has not won are its losses. Games of a
        // series do not count here.
        table.push_back({id, info.league, info.division, wins[id], season.roundsPlayed() - wins[id]});
        for (const Series& series : season.series) placeInBracket(table.back(), series);
    }
    // Once the season is under way the user wins every tie; the better squad wins the others.
    std::ranges::stable_sort(table, std::greater(), [&](const Standing& club) {
        return std::tuple(club.wins, club.teamId == kUserClubId && season.roundsPlayed() > 0,
                          world.clubById(club.teamId).overall());
    });
    rank(table, season.rules().hasPostSeason);
    return table;
}

Standing standingOf(World& world, int teamId) {
    const std::vector<Standing> table = standings(world);
    const auto found = std::ranges::find(table, teamId, &Standing::teamId);
    if (found == table.end()) throw Refusal{"NOT_EXIST_TEAM"};
    return *found;
}

void drawNextRound(World& world) {
    Season& season = seasonOf(world);
    if (!season.isPostSeason()) return drawDivisionSeries(world);
    // A copy, because the loop below adds to season.series while it reads the decided ones.
    std::vector<Series> decided = season.series;
    std::erase_if(decided, [&](const Series& series) { return series.round != season.postSeasonRound(); });
    // Must be settled before the loop, as postSeasonRound changes with the first series added.
    const bool isFinal = season.postSeasonRound() == "CS";
    // Four division series make two CS, and two CS make one final; after the final there is no
    // pair left and nothing is drawn. The series must all be decided, since an open one would send
    // club 0 on.
    for (std::size_t i = 0; i + 1 < decided.size(); i += 2) {
        season.series.push_back(newSeries(isFinal ? "WS" : "CS", isFinal ? "" : decided[i].league, 1,
                                          decided[i].winnerId(), decided[i + 1].winnerId()));
    }
}

void playSeriesUpTo(World& world, int games) {
    for (Series& series : seasonOf(world).series) {
        // Decided series stay as they are. The user's series is no exception, so the user's own
        // game has to be entered before this runs.
        while (series.winnerId() == 0 && series.gamesPlayed() < games) {
            // Games are filled in order, so the number played is also the index of the next one.
            SeasonGame& next = series.games[series.gamesPlayed()];
            next = withInventedScore(world, next);
        }
    }
}

}  // namespace practice
