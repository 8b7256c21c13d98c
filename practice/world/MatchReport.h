#pragma once

#include "practice/match/Match.h"
#include "practice/world/World.h"

/// Carries a club into the match writer, and the written match into an answer.
namespace practice {

/// A club as it takes the field.
struct MatchSide {
    const Club& club;
    int starterId = 0;
    bool usesDh = true;
    /// Every player's season before this match, by his id.
    std::map<int, StatLine> season;
    std::vector<std::string> boostCodes;
};

/// By `match::Side`.
using MatchSides = std::array<MatchSide, 2>;

match::Lineup lineupOf(const World& world, const MatchSide& side);

/// What each player of one club did, by his id.
std::map<int, StatLine> statLinesOf(const match::Match& match, match::Side side);

/// A player as matches list him, with the position he played.
JSONNode gamePlayerJson(const World& world, const Club& club, int playerId);

/// "gameResult" as far as the match itself tells it.
JSONNode matchReportJson(const World& world, const MatchSides& sides, const match::Match& match);

}  // namespace practice
