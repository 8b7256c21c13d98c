#pragma once

#include <optional>
#include <string>
#include <vector>

#include "practice/world/World.h"

/// The league that Live mode follows: its calendar, its games and what each player did in them. All of it comes
/// from the seed. A "day" counts from 1970; the Live calendar begins on a summer day when it is first asked for.
namespace practice {

/// The roster can be changed for so long from the start of each day; then the games are played, then counted.
constexpr int64_t kRosterOpenTime = 20 * kHour;
constexpr int64_t kGamesEndTime = 23 * kHour;

/// Today, whose games are not yet counted. Yesterday is the most recent day with points.
int liveDay(World& world);
/// The first day that the season's figures count: a season before the league began, and at most a year ago.
int firstLiveDay(World& world);
/// When a day begins on the server's clock.
int64_t liveDayStart(World& world, int day);
int liveDateId(int day);
int dayOfDateId(int dateId);
bool isRosterLocked(World& world);

/// An answer with these members, "team", "rosterLock" and the three Live dates.
JSONNode liveAnswer(World& world, JSONNode members = object());

/// The players who have cards: twenty of each club, club by club.
const std::vector<const PlayerInfo*>& livePlayers(World& world);
/// Refuses with "NOT_EXIST_PLAYER" for one without cards.
const PlayerInfo& livePlayer(World& world, int playerId);
/// His position, with "P" for every pitcher.
std::string livePosition(const PlayerInfo& player);
/// An injured player sits out a whole week.
bool isInjured(const World& world, const PlayerInfo& player, int day);

struct LiveGame {
    struct Side {
        std::string teamCode;
        int starterId = 0;
        int score = 0;
    };
    Side away;
    Side home;
    /// 2 for the second game of a doubleheader.
    int gameNo = 1;
};

/// The games of any day, with their final scores. With "+rest-day" there are none today.
const std::vector<LiveGame>& gamesOn(World& world, int day);

/// One player's game, or the sum of several.
struct LiveBoxScore {
    int day = 0;
    int gameNo = 1;
    int points = 0;
    /// By the answer's keys: "batAb", "pitIp" (outs), "fldPo".
    std::map<std::string, int> counts;

    int count(const std::string& key) const { return counts.contains(key) ? counts.at(key) : 0; }
};

std::vector<LiveBoxScore> boxScores(World& world, const PlayerInfo& player, int day);
/// His games from `firstDay` up to yesterday.
std::vector<LiveBoxScore> boxScoresSince(World& world, const PlayerInfo& player, int firstDay);
/// Nothing when he did not play.
std::optional<int> pointsOn(World& world, const PlayerInfo& player, int day);
/// "statPoints": what one of each count is worth.
JSONNode statPointsJson();

}  // namespace practice
