#pragma once

#include <optional>

#include "practice/world/World.h"

/// A match of the user's club: what is said before it, and playing it.
namespace practice {

/// The user's club against another. The variants "+win", "+lose", "+extra-innings", "+walk-off", "+growth" (many
/// players grow, items drop), "+no-growth" and "+level-up" (the club's) steer how it goes.
struct Pairing {
    enum class Kind { League, Ladder, Friend };

    Kind kind = Kind::League;
    int opponentId = 0;
    bool isAtHome = true;
    /// The games that have turned the opponent's rotation.
    int opponentTurn = 0;
    PRACTICE_SAVED(kind, opponentId, isAtHome, opponentTurn)
};

struct PlayedMatch {
    /// The answer's "gameResult". A ladder match adds its points to it.
    JSONNode gameResult;
    int runsFor = 0;
    int runsAgainst = 0;
    /// The user's "team" with the match paid for and not yet rewarded.
    JSONNode teamAtFirstPitch;
    PRACTICE_SAVED(gameResult, runsFor, runsAgainst, teamAtFirstPitch)

    bool isWon() const { return runsFor > runsAgainst; }
};

/// Refuses a match that the club has no energy or ticket for, with the contributions to "refill.energy" or
/// "refill.ticket" as parameters, and one with an injured player in the line-up.
void checkAdmission(World& world, Pairing::Kind kind, bool despiteInjuries);

/// "gameInfo": both clubs, their starting pitchers and the boosts on sale. The caller adds ranks or ladder standings.
JSONNode gameInfoJson(World& world, const Pairing& pairing);

/// Plays the match with the request's "itemIds" and "forceWin". It takes the energy (league) or the ticket (ladder)
/// and the boosts' price, or refuses; then it enters records, growth, tiredness, the reward and the tallies
/// "match.played", "match.won", "league.played", "ladder.won", "match.homeRuns" and the like.
PlayedMatch playMatch(World& world, const Pairing& pairing, const Request& request);

/// The answer to a play request: "checkDelay", "gameTip" and "team".
JSONNode matchStartedJson(World& world, const PlayedMatch& played);

}  // namespace practice
