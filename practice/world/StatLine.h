#pragma once

#include "base/Random.h"
#include "practice/frame/Saved.h"

namespace practice {

struct PlayerInfo;

/// What a player did in a match or a season.
struct StatLine {
    struct Batting {
        int games = 0, atBats = 0, hits = 0, doubles = 0, triples = 0, homeRuns = 0, runs = 0, runsBattedIn = 0;
        int walks = 0, strikeouts = 0, steals = 0, caught = 0, errors = 0, doublePlays = 0, bunts = 0, flies = 0;
        PRACTICE_SAVED(games, atBats, hits, doubles, triples, homeRuns, runs, runsBattedIn, walks, strikeouts, steals,
                       caught, errors, doublePlays, bunts, flies)

        int plateAppearances() const { return atBats + walks + bunts + flies; }
        double average() const;
        double onBase() const;
        double slugging() const;
    };
    struct Pitching {
        int games = 0, outs = 0, wins = 0, losses = 0, saves = 0, holds = 0, qualityStarts = 0, strikeouts = 0;
        int hits = 0, homeRuns = 0, walks = 0, hitBatters = 0, runs = 0, earnedRuns = 0;
        PRACTICE_SAVED(games, outs, wins, losses, saves, holds, qualityStarts, strikeouts, hits, homeRuns, walks,
                       hitBatters, runs, earnedRuns)

        double era() const;
        double whip() const;
    };

    Batting bat;
    Pitching pit;
    PRACTICE_SAVED(bat, pit)

    StatLine& operator+=(const StatLine& other);
};

/// A believable line for a player whose club has played so many games, for matches that nobody staged.
StatLine inventedLine(const PlayerInfo& player, int clubGames, pennant::Random random);

/// The record line as answers carry it ("batAb", "pitIp", ...).
JSONNode recordsJson(int playerId, const StatLine& line);

/// ".287" and "1.000".
std::string averageText(double average);

}  // namespace practice
