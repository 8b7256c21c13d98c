#pragma once

#include "practice/world/Season.h"

/// The season's schedule, standings and bracket.
namespace practice {

/// The ids of all 30 clubs; the user's stands in for the league club whose colours it wears.
std::vector<int> seasonClubIds(World& world);
/// "AL" or "NL".
std::string userLeague(World& world);

/// The fifteen games of a round of the regular season, with their scores once it has been played.
std::vector<SeasonGame> gamesOfRound(World& world, int round);
SeasonGame userGameOfRound(World& world, int round);
/// `game` with a believable score, the same every time. The better club tends to win, unless a winner is named.
SeasonGame withInventedScore(World& world, SeasonGame game, int winnerId = 0);
/// The player id of the pitcher who starts the club's next game.
int starterOf(World& world, int teamId);

struct Standing {
    int teamId = 0;
    std::string league;
    std::string division;
    int wins = 0;
    int losses = 0;
    /// In the division, from 1.
    int rank = 0;
    double gamesBehind = 0;
    /// 0 for a division's leader and in a grade without a post-season.
    int wildCardRank = 0;
    double wildCardGamesBehind = 0;
    /// 1 to 4 in the league's bracket and 1 or 2 in the final; 0 outside them.
    int bracketSlot = 0;
    int finalSlot = 0;
    /// 4 in a division series, 3 in the league's championship series, 2 for its winner; 0 outside the bracket.
    int postSeasonRank = 0;
    /// 1 for the champion, 2 for the other finalist, once the final is decided.
    int finalRank = 0;
};

/// All 30 clubs, the best record first.
std::vector<Standing> standings(World& world);
Standing standingOf(World& world, int teamId);

/// Adds the series of the post-season's next round; those of the round before must be decided.
void drawNextRound(World& world);
/// Plays the undecided series on, until each has so many games behind it.
void playSeriesUpTo(World& world, int games);

}  // namespace practice
