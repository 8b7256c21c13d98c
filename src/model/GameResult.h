#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/BoxScore.h"
#include "model/GamePlayer.h"
#include "model/PlayerRecords.h"

namespace pennant {

class JSONNode;
struct Reward;

enum class TeamType { Home = 0, Away = 1 };

/// One inning of one club.
struct GameScoreBoard {
    GameScoreBoard() = default;
    explicit GameScoreBoard(const JSONNode& json);

    /// Negative for an inning that the club did not bat.
    int run = 0;
    int hit = 0;
    int error = 0;
    int bb = 0;
};

/// One place in a starting line-up.
struct StartingInfo {
    StartingInfo() = default;
    explicit StartingInfo(const JSONNode& json);

    std::string pos;
    int playerId = 0;
};

/// One home run or stolen base.
struct GameRecords {
    GameRecords() = default;
    explicit GameRecords(const JSONNode& json);

    int playerId = 0;
    int inning = 0;
    int run = 0;
    std::string dir;
};

/// A skill that was in play.
struct GameSkill {
    GameSkill() = default;
    explicit GameSkill(const JSONNode& json);

    std::string skillCode;
    std::string imgPath;
    std::string descr;
    std::string title;
};

/// A boost item that was in play.
struct GameBoosting {
    GameBoosting() = default;
    explicit GameBoosting(const JSONNode& json);

    std::string itemAttrCode;
    std::string imgPath;
    std::string msg;
    std::string name;
    std::string descr;
};

/// All that a match result tells about one of its two clubs. Any list may be short or empty.
struct GameSide {
    static constexpr int kNoPoint = -1;

    GameSide() = default;
    /// Reads the keys of the match result that begin with `side`, "home" or "away".
    GameSide(const JSONNode& json, const std::string& side);

    // These give a blank record for an id that the result does not list.
    const GamePlayer& player(int playerId) const;
    const PlayerRecords& gameStatsOf(int playerId) const;
    const PlayerRecords& seasonStatsOf(int playerId) const;

    GameTeam team;
    int score = 0;
    std::vector<GameScoreBoard> innings;
    std::map<int, GamePlayer> players;
    /// By player id: the lines of this match, and the season's before it.
    std::map<int, PlayerRecords> gameStats;
    std::map<int, PlayerRecords> seasonStats;
    /// The closing pitcher, or 0.
    int cpId = 0;
    /// In box-score order.
    std::vector<int> fielderIds;
    std::vector<int> pitcherIds;
    std::vector<StartingInfo> startings;
    /// The ladder rating before the match, and its change.
    int point = kNoPoint;
    int pointDelta = 0;
    BoxScoreStats boxScore;
};

/// A finished match, from the "gameResult" object of an answer.
struct GameResult {
    GameResult() = default;
    explicit GameResult(const JSONNode& json);

    const GameSide& side(TeamType type) const { return type == TeamType::Home ? home : away; }
    /// The skill at that place in the order of the codes, or null when there are fewer.
    const GameSkill* getSkillListPtr(int index) const;

    GameSide home;
    GameSide away;
    /// The man of the match.
    int momPlayerId = 0;
    /// "LEAGUE", "LADDER" or another kind of match.
    std::string gameType;
    /// "WIN" when the user won.
    std::string winStatus;
    /// The user's reward; null when there is none.
    std::shared_ptr<Reward> reward;
    std::vector<GameRecords> homeruns;
    std::vector<GameRecords> stealBases;
    /// What the play engine stages.
    std::string replayData;
    std::vector<PlayerLevelUp> playerLvUps;
    /// By skill code.
    std::map<std::string, GameSkill> skills;
    std::vector<GameBoosting> boostingItems;
};

}  // namespace pennant
